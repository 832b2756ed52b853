/*
 * Hooks each of the given check boxes so that the click handler itself sets the new state, and
 * asks through a warning box before it checks one.
 */
#include "settings/page/RiskWarning.h"

#include "controls/Dialog.h"
#include "controls/MessageBox.h"
#include "kernel/Paragraphs.h"

namespace {

bool AcceptsRisk(HWND page, const RiskSwitch& risk)
{
    const auto style = Zelvo::Kernel::ParagraphStyle::FromTheme();
    Json::Value paragraphs;
    paragraphs.append(style.Make(risk.explanation));
    for (const wchar_t* line : {L"风险提示：", risk.firstRisk, risk.secondRisk})
        paragraphs.append(style.Make(line, RGB(255, 0, 0)));
    return ZVUI_MsgBoxEx(page, paragraphs, kNoticeCaption, MB_ICONINFORMATION | MB_OKCANCEL, {L"确认开启"}) == IDOK;
}

}  // namespace

void GuardWithWarnings(CUnifyFontDlg2& page, std::span<const RiskSwitch> switches)
{
    for (const RiskSwitch& risk : switches) {
        // The switch is copied, as the span may be gone by the time of the click; its texts are
        // not, and must stay alive.
        page.OnClicked(risk.id, [&page, risk] {
            page.SetChecked(risk.id, !page.IsChecked(risk.id) && AcceptsRisk(page.GetSafeHwnd(), risk));
        });
    }
}

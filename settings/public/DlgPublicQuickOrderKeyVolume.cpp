#include "settings/public/DlgPublicQuickOrderKeyVolume.h"

#include <algorithm>

#include "controls/Edit.h"
#include "controls/MessageBox.h"
#include "res/Ids.h"
#include "res/Templates.h"

using Ids::Step::IDC_VALUE;

CDlgPublicQuickOrderKeyVolume::CDlgPublicQuickOrderKeyVolume(QWidget* parent, int step)
    : CUnifyFontDlg2(Templates::kStep, parent), m_step(step)
{}

void CDlgPublicQuickOrderKeyVolume::OnInitDialog()
{
    auto& edit = Item<CZvEdit2>(IDC_VALUE);
    On(edit, &QLineEdit::textChanged, [this] { OnEnChangeValue(); });
    edit.SetInt(m_step);
    edit.setFocus();
    edit.selectAll();
}

void CDlgPublicQuickOrderKeyVolume::OnOK()
{
    auto& edit = Item<CZvEdit2>(IDC_VALUE);
    const std::wstring text = edit.GetText();
    if (!text.empty() && std::ranges::all_of(text, [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
        return EndDialog(IDOK);
    MessageBoxW(GetSafeHwnd(), L"请输入数量（0至500）！", Templates::kStep.caption, MB_OK);
    edit.setFocus();
    edit.selectAll();
}

void CDlgPublicQuickOrderKeyVolume::OnEnChangeValue()
{
    constexpr int kLargestStep = 500;
    auto& edit = Item<CZvEdit2>(IDC_VALUE);
    const int typed = edit.GetInt();
    m_step = std::clamp(typed, 0, kLargestStep);
    if (typed != m_step) {
        MessageBoxW(GetSafeHwnd(), typed < 0 ? L"不能输入负数！" : L"不能输入大于500的数！", Templates::kStep.caption,
                    MB_OK);
        edit.SetInt(m_step);
    }
}

#include "settings/public/OtherSettings.h"

#include "controls/Dpi.h"
#include "controls/Labels.h"
#include "kernel/Getters.h"
#include "res/Ids.h"
#include "res/Templates.h"
#include "settings/page/HostCalls.h"

using namespace Ids::Other;

namespace {

constexpr wchar_t kSection[] = L"其他设置";
constexpr int kWidestTip = 600;

constexpr Choice kFrequencies[] = {{0, L"每次登录时提示"}, {1, L"仅每个交易日首次登录时提示"}, {2, L"不提示"}};
constexpr Choice kEquities[] = {{0, L"资金权益"}, {1, L"市值权益"}};

constexpr ChoiceField kLists[] = {
    {IDC_REMINDER, L"登录时提示交易信息频率", 0, kFrequencies, Unlisted::IsSavedAsDefault},
    {IDC_EQUITY, L"客户权益栏当前权益的计算及显示方式", 0, kEquities, Unlisted::IsSavedAsDefault},
};

}  // namespace

COtherSettings::COtherSettings(QWidget* parent, PageEnvironment& environment)
    : ParamSettingDlg(Templates::kOther, parent, environment)
{
    m_form.Add(kLists);
}

void COtherSettings::RestoreDefaults()
{
    m_form.Load(SectionToShow(kSection, true));
}

void COtherSettings::OnInitDialog()
{
    m_form.Load(SectionToShow(kSection, false));

    std::wstring explanation;
    Zelvo::Kernel::GetZVTConfigSvc()->GetKeyString(L"客户权益栏当前权益的计算及显示方式说明", explanation, false);
    QWidget& label = Item(IDC_EQUITY_LABEL);
    label.setCursor(Qt::WhatsThisCursor);
    new CZvToolTip(label, explanation, ScaleXValue(kWidestTip));  // the label owns it
}

void COtherSettings::SaveSettings()
{
    ChangeLogRecord(std::wstring(L"参数设置 - ") + kSection, UpdateSection(kSection, m_form));
}

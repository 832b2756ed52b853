#include "settings/futures/DlgAutoCancelOrder.h"

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Text.h"
#include "controls/Edit.h"
#include "res/Templates.h"
#include "service/Keys.h"
#include "settings/futures/Scenes.h"
#include "settings/page/HostCalls.h"

using namespace Ids::Cancel;
using namespace Zelvo::Utility;

namespace {

constexpr Range kSecondsRange = {1, 10000};
constexpr SpinField kDelay = {IDC_SECONDS,   IDC_SECONDS_SPIN, Key::Cancel::kSeconds, 5,
                              kSecondsRange, kSpinUnsigned,    L"撤单时间",           L"秒"};
constexpr CheckField kQuotedPricesOnly = {IDC_QUOTED_PRICES_ONLY, L"仅当用对手价,挂单价,最新价下单时进行自动撤单",
                                          true};

}  // namespace

CDlgAutoCancelOrder::CDlgAutoCancelOrder(QWidget* parent, PageEnvironment& environment)
    : CMarketPage(Templates::kCancel, parent, environment)
{
    m_form.Add(kScenes);
    m_form.Add(kDelay);
    m_form.Add(kQuotedPricesOnly);
    OnSceneClicked(*this, kScenes, [this] { UpdateControlState(); });
}

bool CDlgAutoCancelOrder::CheckParam()
{
    const CZvEdit2& seconds = Edit(IDC_SECONDS);
    if (!seconds.isEnabled() || seconds.GetInt() >= 1)
        return ParamSettingDlg::CheckParam();
    if (!seconds.GetText().empty())
        return Refuse(L"撤单时间应（>=1秒）。", IDC_SECONDS);
    ShowNotice(L"请输入延后撤单时间（>=1秒）。");
    return false;
}

void CDlgAutoCancelOrder::UpdateControlState()
{
    EnableItems({IDC_SECONDS, IDC_SECONDS_SPIN, IDC_QUOTED_PRICES_ONLY}, IsAnySceneTicked(*this));
}

void CDlgAutoCancelOrder::SaveSettings()
{
    Json::Value section;
    m_form.Store(section);

    const std::wstring scenes = ListTickedScenes(*this);
    const std::wstring details =
        FormatString(L"%d|%d", JsonGetInt(section, kDelay.key, 0), IsChecked(IDC_QUOTED_PRICES_ONLY));
    ReportUsage({{L"jysz22", scenes}, {L"jysz23", scenes.empty() ? L"" : details}});
    WriteSectionIfCurrent(section);
    ChangeLogRecord(L"自动撤单参数设置 - " + m_title, section);
}

std::wstring CDlgAutoCancelOrder::TitleFor(std::wstring_view market) const
{
    return std::wstring(market) + L"交易自动撤单设置";
}

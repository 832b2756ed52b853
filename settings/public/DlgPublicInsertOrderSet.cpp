#include "settings/public/DlgPublicInsertOrderSet.h"

#include "ZelvoUtility/JsonHelpers.h"
#include "controls/Edit.h"
#include "kernel/Getters.h"
#include "res/Ids.h"
#include "res/Templates.h"
#include "service/Keys.h"
#include "service/SectionNames.h"
#include "settings/page/HostCalls.h"

using namespace Ids::PublicOrder;
using namespace Key::PublicOrder;
using namespace Key::Remind;
using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

constexpr CheckField kSwitches[] = {
    {IDC_INVALID_DATA_TIP, kInvalidDataTip, true},       {IDC_SYNC_QUOTE, kSyncQuote, true},
    {IDC_ADD_TO_WATCH_LIST, kAddToWatchList, true},      {IDC_SHOW_BUTTONS, L"点击买卖价显示买卖按钮", true},
    {IDC_CONFIRM_FOLLOWS, kConfirmFollowsButton, false},
};

constexpr RadioField kLayout[] = {
    {IDC_STACKED, IDC_SIDE_BY_SIDE, L"版面设置", 1, 2, false},
    {IDC_BOARD_LEFT, IDC_BOARD_RIGHT, L"下单板位置", 1, 2, false},
};

constexpr Choice kMeasures[] = {{1, L"虚值度"}, {2, L"溢价率"}};

std::wstring ReminderSection()
{
    return std::wstring(GetRemindSectionName(Market::kFutures));
}

}  // namespace

CDlgPublicInsertOrderSet::CDlgPublicInsertOrderSet(QWidget* parent, PageEnvironment& environment)
    : ParamSettingDlg(Templates::kPublicOrder, parent, environment)
{
    m_form.Add(kSwitches);
    m_form.Add(kLayout);

    m_expiryForm.Add(CheckField{IDC_EXPIRY, kExpiry, true});
    m_expiryForm.Add(SpinField{
        IDC_EXPIRY_DAYS, IDC_EXPIRY_DAYS_SPIN, kExpiryDays, 7, {1, 10000}, kSpinSigned, L"到期提醒天数", L"天"});
    m_expiryForm.EnableWhen({IDC_EXPIRY}, {IDC_EXPIRY_DAYS, IDC_EXPIRY_DAYS_SPIN});

    m_outOfMoneyForm.Add(CheckField{IDC_OUT_OF_MONEY, kOutOfMoney, true});
    m_outOfMoneyForm.Add(ChoiceField{IDC_MEASURE, kOutOfMoneyType, 0, kMeasures});
    m_outOfMoneyForm.Add(SpinField{
        IDC_PERCENT, IDC_PERCENT_SPIN, kOutOfMoneyPercent, 10, {0, 100}, kSpinSigned, L"严重价外提醒百分比", L"%"});
    m_outOfMoneyForm.Add(CheckField{IDC_FIRST_ORDER, kFirstOrderOfDay, true});
    m_outOfMoneyForm.EnableWhen({IDC_OUT_OF_MONEY}, {IDC_MEASURE, IDC_PERCENT, IDC_PERCENT_SPIN, IDC_FIRST_ORDER});

    if (IsRestrictedVariant())
        ShowItems({IDC_INVALID_DATA_TIP, IDC_SYNC_QUOTE, IDC_ADD_TO_WATCH_LIST}, false);
}

bool CDlgPublicInsertOrderSet::CheckParam()
{
    return AcceptsTyped(m_expiryForm) && AcceptsTyped(m_outOfMoneyForm);
}

void CDlgPublicInsertOrderSet::LoadSettings(bool restore)
{
    m_form.Load(SectionToShow(Section::kPublicOrder, restore));
    m_outOfMoneyForm.Load(SectionToShow(ReminderSection(), restore));

    // The expiry reminder shows what the service answers. Its defaults are the page's, not the installation's.
    Json::Value expiry;
    if (!restore) {
        JsonSlot(expiry, kExpiry) = GetZVTConfigSvc()->GetExpireRemindSwitch(Market::kFutures);
        JsonSlot(expiry, kExpiryDays) = GetZVTConfigSvc()->GetExpireRemindDays(Market::kFutures);
    }
    m_expiryForm.Load(expiry);
}

void CDlgPublicInsertOrderSet::SaveSettings()
{
    if (!GetZVTConfigSvc())
        return;
    UpdateSection(Section::kPublicOrder, m_form);

    Json::Value expiry;
    m_expiryForm.Store(expiry);
    for (const wchar_t* key : {kExpiry, kExpiryDays})
        WriteKey(ReminderSection(), key, JsonAt(expiry, key));
    UpdateSection(ReminderSection(), m_outOfMoneyForm);

    ReportUsage({
        {L"jysz1", IsChecked(IDC_ADD_TO_WATCH_LIST)},
        {L"jysz2", IsChecked(IDC_CONFIRM_FOLLOWS)},
        {L"jysz3", IsChecked(IDC_STACKED)},
        {L"jysz4", IsChecked(IDC_BOARD_LEFT)},
    });
}

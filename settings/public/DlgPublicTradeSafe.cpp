#include "settings/public/DlgPublicTradeSafe.h"

#include "ZelvoUtility/JsonHelpers.h"
#include "controls/Edit.h"
#include "controls/PasswordCheck.h"
#include "kernel/Getters.h"
#include "res/Ids.h"
#include "res/Templates.h"
#include "service/Keys.h"
#include "settings/page/HostCalls.h"

using namespace Ids::Safety;
using namespace Key::Safety;
using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

// The number of masked digits is hidden and not among them, so it stays as it is stored.
constexpr CheckField kSwitches[] = {
    {IDC_PROTECT_ACCOUNT, kProtectAccount, true},
    {IDC_HIDE_NAME_AND_FUNDS, kHideNameAndFunds, false},
    {IDC_HIDE_ACCOUNT_BAR, kHideAccountBar, false},
    {IDC_LOCK_ON_MINIMIZE, kLockOnMinimize, true},
    {IDC_IDLE_LOCK, kIdleLock, true},
    {IDC_EXIT_ON_FAILURE, kExitOnFailure, true},
};

constexpr Range kCounts = {1, 10000};
constexpr SpinField kNumbers[] = {
    {IDC_IDLE_MINUTES, IDC_IDLE_MINUTES_SPIN, kIdleMinutes, 100, kCounts, kSpinUnsigned, L"锁屏时间", L"分钟"},
    {IDC_FAILURES, IDC_FAILURES_SPIN, kAllowedFailures, 10, kCounts, kSpinUnsigned, L"密码验证失败次数", L"次"},
};

constexpr std::pair<int, const wchar_t*> kRequired[] = {
    {IDC_FAILURES, L"请输入密码验证失败次数（>=1次）！"},
    {IDC_IDLE_MINUTES, L"请输入锁屏时间（>=1分钟）！"},
};

constexpr wchar_t kTurnOnPrompt[] =
    L"您正在进行启用“每次交易时校验密码”操作，程序需要先校验您的密码，检验通过后下次交易时将会弹出密码确认框。";
constexpr wchar_t kTurnOffPrompt[] =
    L"您正在进行取消“每次交易时校验密码”操作，程序需要先校验您的密码，检验通过后下次交易时将不再弹出密码确认框。";

}  // namespace

CDlgPublicTradeSafe::CDlgPublicTradeSafe(QWidget* parent, PageEnvironment& environment,
                                         Zelvo::Interface::AccountContext context)
    : ParamSettingDlg(Templates::kSafety, parent, environment), m_context(std::move(context))
{
    m_form.Add(kSwitches);
    m_form.Add(kNumbers);
    m_form.EnableWhen({IDC_IDLE_LOCK}, {IDC_IDLE_MINUTES, IDC_IDLE_MINUTES_SPIN});
    m_form.EnableWhen({IDC_EXIT_ON_FAILURE}, {IDC_FAILURES, IDC_FAILURES_SPIN});
    m_form.EnableWhen({IDC_PROTECT_ACCOUNT}, {IDC_MASK_DIGITS, IDC_MASK_DIGITS_SPIN});
    OnClicked(IDC_VERIFY_EACH_TRADE, [this] { OnBnClickedCheckPwd(); });
}

bool CDlgPublicTradeSafe::CheckParam()
{
    for (const auto& [id, complaint] : kRequired) {
        if (Edit(id).isEnabled() && Edit(id).GetInt() < 1) {
            Refuse(complaint, id);
            Edit(id).SetInt(1);
            return false;
        }
    }
    return ParamSettingDlg::CheckParam();
}

void CDlgPublicTradeSafe::RestoreDefaults()
{
    LoadSettings(Defaults());
    ApplyDefaultPwdCheck();
}

void CDlgPublicTradeSafe::OnInitDialog()
{
    LoadSettings(ReadSection(L""));
    bool verified = false;
    GetZVTConfigSvc()->GetSectionBool(Section::kSafety, kVerifyEachTrade, verified, true);
    SetChecked(IDC_VERIFY_EACH_TRADE, verified);
}

void CDlgPublicTradeSafe::SaveSettings()
{
    Json::Value section = ReadSection(Section::kSafety);
    m_form.Store(section);
    JsonSlot(section, kVerifyEachTrade) = IsChecked(IDC_VERIFY_EACH_TRADE);
    WriteSection(Section::kSafety, section);
    ReportUsage({
        {L"jysz5", IsChecked(IDC_VERIFY_EACH_TRADE)},
        {L"jysz6", IsChecked(IDC_HIDE_NAME_AND_FUNDS)},
        {L"jysz7", IsChecked(IDC_HIDE_ACCOUNT_BAR)},
        {L"jysz8", IsChecked(IDC_IDLE_LOCK)},
        {L"jysz9", IsChecked(IDC_EXIT_ON_FAILURE)},
        {L"jysz10", JsonGetInt(section, kAllowedFailures, 0)},
    });
}

void CDlgPublicTradeSafe::LoadSettings(const Json::Value& document)
{
    m_form.Load(JsonAt(document, Section::kSafety));
}

void CDlgPublicTradeSafe::ApplyDefaultPwdCheck()
{
    if (!IsChecked(IDC_VERIFY_EACH_TRADE) || VerifyPassword(false))
        SetChecked(IDC_VERIFY_EACH_TRADE, JsonGetBool(JsonAt(Defaults(), Section::kSafety), kVerifyEachTrade, false));
}

void CDlgPublicTradeSafe::OnBnClickedCheckPwd()
{
    // Without an account there is no password to ask for.
    const bool wanted = IsChecked(IDC_VERIFY_EACH_TRADE);
    if (!m_context.isNull() && !VerifyPassword(wanted))
        SetChecked(IDC_VERIFY_EACH_TRADE, !wanted);
}

bool CDlgPublicTradeSafe::VerifyPassword(bool toTurnOn)
{
    // The stored limits count, not those that the page shows and that anyone could have just changed.
    const auto service = GetZVTConfigSvc();
    return ZVUI_CheckPwd2(m_context, toTurnOn ? kTurnOnPrompt : kTurnOffPrompt, service->GetExitOnUnlockFailure(0),
                          service->GetUnlockFailureCount(0), GetSafeHwnd()) == 1;
}

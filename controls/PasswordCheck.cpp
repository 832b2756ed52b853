/*
 * Asks for a password in a modal dialog and returns whether the host's verifier accepted it. Each
 * OK with text runs the attempt in ZVUI_CheckPwd2: it takes the text out of the field, verifies
 * it, updates the account's run of failures, and then closes the dialog or shows a message in it.
 * The counts live outside the dialog, so opening it again does not reset them. They and the
 * verifier are shared between threads under stateMutex.
 */
#include "controls/PasswordCheck.h"

#include <cstring>
#include <map>
#include <mutex>

#include <QScopeGuard>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/Text.h"
#include "controls/CaptionDialog.h"
#include "controls/Edit.h"
#include "controls/Labels.h"
#include "controls/Skin.h"
#include "controls/UiThread.h"

using namespace Zelvo::Utility;
using Zelvo::Interface::AccountContext;

namespace {

enum : int { IDC_PROMPT = 100, IDC_PASSWORD, IDC_FAILURE };

constexpr ControlTemplate kControls[] = {
    {IDC_PROMPT, ControlKind::Label, L"", {10, 23, 200, 34}},
    {IDC_STATIC, ControlKind::Label, L"交易密码：", {10, 64, 40, 8}},
    {IDC_PASSWORD, ControlKind::Edit, L"", {52, 61, 158, 13}},
    {IDC_FAILURE, ControlKind::Label, L"", {52, 78, 158, 8}},
    {IDOK, ControlKind::Button, L"确定", {136, 92, 35, 13}, kDefault},
    {IDCANCEL, ControlKind::Button, L"取消", {175, 92, 35, 13}},
};
constexpr DialogTemplate kLayout = {IDC_STATIC, DialogKind::Popup, 220, 113, kControls, L"密码校验"};

std::mutex stateMutex;
// Never destroyed: what the host gave may hold its objects, and they may be gone by the time that the
// statics of this library are destroyed at exit.
PasswordVerifier& currentVerifier = *new PasswordVerifier;
std::map<Json::Value, int> failuresByAccount;

// Knows nothing of verifying: the callback gets the dialog itself and takes the password, shows a
// failure or ends the dialog.
class PasswordDialog : public CCustomCaption2Dlg {
public:
    PasswordDialog(QWidget* parent, const std::wstring& prompt, std::function<void(PasswordDialog&)> onAttempt)
        : CCustomCaption2Dlg(kLayout, parent), m_onAttempt(std::move(onAttempt))
    {
        setObjectName("PasswordCheck");
        auto& label = Item<CZvStatic2>(IDC_PROMPT);
        label.setWordWrap(true);
        label.setText(ToQString(prompt));
        Item<CZvStatic2>(IDC_FAILURE).SetTextColor(RGB(0xD1, 0x34, 0x38));
        m_password.setEchoMode(QLineEdit::Password);
        m_password.setFocus();
    }

    // Empties the field, and with it the edit's history.
    std::wstring TakePassword()
    {
        std::wstring password = m_password.GetText();
        // The field is empty after every attempt, so a retry starts from nothing. The caller owns
        // the returned copy and has to wipe it.
        m_password.SetText({});
        return password;
    }

    void ShowFailure(const std::wstring& text)
    {
        Item<CZvStatic2>(IDC_FAILURE).SetText(text);
        // A click on OK may have moved the focus to the button.
        m_password.setFocus();
    }

    void OnOK() override
    {
        // An empty field does not reach the verifier and so does not count as a failure.
        if (m_password.text().isEmpty())
            ShowFailure(L"请输入交易密码。");
        else
            m_onAttempt(*this);
    }

private:
    // Initialised after the base class has built the controls from kLayout, and before the
    // constructor's body uses it.
    CZvEdit2& m_password = Item<CZvEdit2>(IDC_PASSWORD);
    std::function<void(PasswordDialog&)> m_onAttempt;
};

// Returns the account's failures in a row, this attempt included.
int CountAttempt(const AccountContext& context, bool verified)
{
    const std::lock_guard lock(stateMutex);
    // An account without an entry gets one that starts at 0.
    int& failures = failuresByAccount[JsonAt(context, L"EAccountID")];
    // After two failures, another gives 3 and a success gives 0. A failure returns at least 1, so
    // 0 tells the caller that the password was right.
    return failures = verified ? 0 : failures + 1;
}

void ForgetFailures(const AccountContext& context)
{
    const std::lock_guard lock(stateMutex);
    failuresByAccount.erase(JsonAt(context, L"EAccountID"));
}

}  // namespace

void SetPasswordVerifier(PasswordVerifier verifier)
{
    const std::lock_guard lock(stateMutex);
    currentVerifier = std::move(verifier);
    // Failures counted under the former verifier are dropped under the same lock that brings in
    // the new one.
    failuresByAccount.clear();
}

int ZVUI_CheckPwd2(const AccountContext& context, const std::wstring& prompt, bool exitOnFailure, int allowedFailures,
                   HWND parent)
{
    std::unique_lock lock(stateMutex);
    // Copied so that the verifier runs without the lock. CountAttempt takes the same mutex during
    // an attempt and would deadlock if it were still held.
    const PasswordVerifier verifier = currentVerifier;
    lock.unlock();
    if (!verifier.verify)
        return 0;

    const auto attempt = [&](PasswordDialog& dialog) {
        std::wstring password = dialog.TakePassword();
        // Runs on each way out of the attempt. Unlike memset, explicit_bzero is not optimised away
        // for a buffer that is about to die.
        const auto wipe = qScopeGuard([&] { explicit_bzero(password.data(), password.size() * sizeof(wchar_t)); });
        const int failures = CountAttempt(context, verifier.verify(context, password));
        // With three allowed failures, the first three show a message and the fourth ends the
        // dialog, as 4 > 3.
        if (failures == 0) {
            dialog.EndDialog(IDOK);
        } else if (exitOnFailure && failures > allowedFailures) {
            // Once trading is left, the next login starts without failures.
            ForgetFailures(context);
            dialog.EndDialog(IDCANCEL);
            // This still runs inside DoModal, which returns only after the attempt is over.
            if (verifier.leaveTrading)
                verifier.leaveTrading(context);
        } else {
            dialog.ShowFailure(exitOnFailure
                                   ? FormatString(L"密码错误%d次，超过%d次将退出交易。", failures, allowedFailures)
                                   : L"密码错误，请重新输入。");
        }
    };
    // Stays IDCANCEL unless the dialog gives another result. The attempt holds references to this
    // call's variables, so the call has to wait for the dialog.
    int result = IDCANCEL;
    RunOnUiThread([&] { result = PasswordDialog(WindowFromHandle(parent), prompt, attempt).DoModal(); });
    // 0 covers both a cancelled dialog and one that ended after too many failures.
    return result == IDOK ? 1 : 0;
}

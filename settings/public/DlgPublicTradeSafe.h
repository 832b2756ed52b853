#pragma once

#include "ZelvoInterface/TradeRecords.h"
#include "settings/page/ParamSettingDlg.h"

// 安全设置: the password before each trade, hiding and locking the account, and leaving trading after wrong
// passwords. Whoever changes the first of these has to know the password.
class CDlgPublicTradeSafe : public ParamSettingDlg {
public:
    CDlgPublicTradeSafe(QWidget* parent, PageEnvironment& environment, Zelvo::Interface::AccountContext context);

    bool CheckParam() override;
    void RestoreDefaults() override;

private:
    void OnInitDialog() override;
    void SaveSettings() override;

    // All but the password switch.
    void LoadSettings(const Json::Value& document);
    void ApplyDefaultPwdCheck();
    void OnBnClickedCheckPwd();
    bool VerifyPassword(bool toTurnOn);

    Zelvo::Interface::AccountContext m_context;
};

#pragma once

#include "settings/page/ParamSettingDlg.h"

// 下单设置 of all markets, and the reminders for options that are traded as futures.
class CDlgPublicInsertOrderSet : public ParamSettingDlg {
public:
    CDlgPublicInsertOrderSet(QWidget* parent, PageEnvironment& environment);

    bool CheckParam() override;
    void RestoreDefaults() override { LoadSettings(true); }

private:
    void OnInitDialog() override { LoadSettings(false); }
    void LoadSettings(bool restore);
    void SaveSettings() override;

    Form m_expiryForm{*this};
    Form m_outOfMoneyForm{*this};
};

#pragma once

#include "settings/page/ParamSettingDlg.h"

// 其他设置: the reminder at login, and how the account bar counts the equity.
class COtherSettings : public ParamSettingDlg {
public:
    COtherSettings(QWidget* parent, PageEnvironment& environment);

    void RestoreDefaults() override;

private:
    void OnInitDialog() override;
    void SaveSettings() override;
};

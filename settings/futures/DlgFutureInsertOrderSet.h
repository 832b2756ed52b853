#pragma once

#include "settings/page/ParamSettingDlg.h"

// 下单设置 of futures: the order board's and the quick orders' habits, and what needs no confirmation.
class CDlgFutureInsertOrderSet : public ParamSettingDlg {
public:
    CDlgFutureInsertOrderSet(QWidget* parent, PageEnvironment& environment);

    void RestoreDefaults() override { LoadSettings(true); }

private:
    void OnInitDialog() override { LoadSettings(false); }
    void LoadSettings(bool restore);
    void SaveSettings() override;
    void OnOutsideHoursChanged();
};

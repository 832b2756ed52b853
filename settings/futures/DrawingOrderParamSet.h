#pragma once

#include "settings/page/ParamSettingDlg.h"

// 画线下单设置: the orders that the user makes by drawing or dragging a line in a chart.
class CDrawingOrderParamSet : public ParamSettingDlg {
public:
    CDrawingOrderParamSet(QWidget* parent, PageEnvironment& environment);

    bool ShowHelp() override;
    void RestoreDefaults() override { LoadSettings(true); }

private:
    void OnInitDialog() override { LoadSettings(false); }
    void LoadSettings(bool restore);
    void SaveSettings() override;
};

#pragma once

#include "settings/futures/MarketPage.h"

// 自动拆单: how a large order is split into parts. The host can show it, but no page list offers it.
class CDlgAutoSplitOrder : public CMarketPage {
public:
    CDlgAutoSplitOrder(QWidget* parent, PageEnvironment& environment);

    bool CheckParam() override;

private:
    void LoadSettings(bool restore) override;
    void UpdateControlState() override;
    void SaveSettings() override;
    std::wstring TitleFor(std::wstring_view market) const override;
    void ApplyMarketWording();

    double m_shortestInterval = 0.0;  // that the arrows go down to
};

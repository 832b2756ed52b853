#pragma once

#include "settings/futures/MarketPage.h"

// 止损止盈: at which price a triggered stop is sent, and how long a stop lasts. The trigger settings are
// hidden; the page only carries them from load to save.
class CDlgStopLossProfit : public CMarketPage {
public:
    CDlgStopLossProfit(QWidget* parent, PageEnvironment& environment);

    bool ShowHelp() override;

private:
    void LoadSettings(bool restore) override;
    void SaveSettings() override;
    std::wstring TitleFor(std::wstring_view market) const override;
};

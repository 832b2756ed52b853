#pragma once

#include "settings/futures/MarketPage.h"

// 自动撤单: when an order that is not filled is cancelled by itself.
class CDlgAutoCancelOrder : public CMarketPage {
public:
    CDlgAutoCancelOrder(QWidget* parent, PageEnvironment& environment);

    bool CheckParam() override;

private:
    void UpdateControlState() override;
    void SaveSettings() override;
    std::wstring TitleFor(std::wstring_view market) const override;
};

#pragma once

#include "settings/futures/MarketPage.h"

// 自动追单: when an order that is not filled is cancelled and sent again at a new price.
class CDlgAutoChaseOrder : public CMarketPage {
public:
    CDlgAutoChaseOrder(QWidget* parent, PageEnvironment& environment);

    bool CheckParam() override;

private:
    void UpdateControlState() override;
    void SaveSettings() override;
    std::wstring TitleFor(std::wstring_view market) const override;
};

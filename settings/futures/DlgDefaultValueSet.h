#pragma once

#include <map>
#include <vector>

#include "settings/futures/DefaultValues.h"
#include "settings/futures/MarketPage.h"

class CStyleListCtrl2;
class CZvTabCtrl2;

// 常用参数 and 自动止损止盈: the default lots, or the stop distances, of each product, with a tab for each
// exchange. The two pages share one section, and each writes only its own keys of it.
//
// The rows hold the values. The list only shows them, so a row that is not edited is saved as it was.
class CDlgDefaultValueSet : public CMarketPage {
public:
    CDlgDefaultValueSet(QWidget* parent, PageEnvironment& environment);

    void Init(std::wstring_view title, DefaultsMode mode);
    bool IsDefaultLotsMode() const { return m_mode == DefaultsMode::Lots; }
    bool ShowHelp() override;

private:
    void LoadSettings(bool restore) override { LoadDefaults(restore); }
    void SaveSettings() override { SaveDefaults(); }
    std::wstring TitleFor(std::wstring_view market) const override;
    void resizeEvent(QResizeEvent* event) override;

    void SetupColumns();
    void LoadDefaults(bool restore);
    std::vector<std::wstring> ProductsOf(const Json::Value& section) const;
    void AddProductRows(const std::wstring& member, const Json::Value& product, bool restore);
    void AddArbitrageRows(const Json::Value& section);
    Lots DefaultLots() const;

    // Null when the current tab has none.
    std::vector<DefaultValueItem>* CurrentRows();
    // Without `clear` the cells are rewritten in place, and the selection stays.
    void ShowTab(bool clear);
    // The rows hold what the user has changed, so nothing is to be taken from the tab that is left.
    void OnTabSelChange() { ShowTab(true); }
    std::vector<std::wstring> CellsOf(const DefaultValueItem& row) const;
    void OnListDblClk();
    void SaveDefaults();

    DefaultsMode m_mode = DefaultsMode::Distances;
    CZvTabCtrl2* m_tabs;
    CStyleListCtrl2* m_list;
    // By the name of the exchange. Those of an exchange without a tab are saved all the same.
    std::map<std::wstring, std::vector<DefaultValueItem>> m_rows;
};

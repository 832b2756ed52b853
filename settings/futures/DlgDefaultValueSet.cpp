/*
 * Shows the default lots or the stop distances of each product in a list with a tab for each
 * exchange, and saves them. Init sets the mode and title, then the columns, then loads;
 * LoadDefaults turns the stored section into m_rows, and ShowTab copies the rows of the current
 * tab into the list. A double click edits one row through CDlgDefaultValueModify and changes
 * m_rows alone. SaveDefaults later merges all rows into a section read afresh.
 */
#include "settings/futures/DlgDefaultValueSet.h"

#include <algorithm>
#include <cfloat>

#include "ZelvoUtility/Exchanges.h"
#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/JsonText.h"
#include "ZelvoUtility/Numbers.h"
#include "ZelvoUtility/Text.h"
#include "controls/Dpi.h"
#include "controls/Labels.h"
#include "controls/Tables.h"
#include "kernel/Getters.h"
#include "res/Ids.h"
#include "res/Templates.h"
#include "service/Keys.h"
#include "service/SectionNames.h"
#include "settings/futures/DlgDefaultValueModify.h"
#include "settings/futures/Products.h"
#include "settings/page/HostCalls.h"

using namespace Ids::Defaults;
using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

// Both heights are scaled to the screen where they are used, unlike the row height.
constexpr int kTabHeight = 20;
constexpr int kTabStripHeight = 26;
constexpr int kRowHeight = 30;  // on every screen

struct Column {
    const wchar_t* heading;
    int width;
    Qt::Alignment alignment = Qt::AlignHCenter;
};

// The columns of each table must match, in number and order, the cells that CellsOf returns for
// the same mode and market.
constexpr Column kLotsColumns[] = {{L"品种名称", 100},
                                   {L"交易代码", 125},
                                   {L"默认开仓手数", 100, Qt::AlignRight},
                                   {L"默认平仓手数", 100, Qt::AlignRight},
                                   {L"变动量", 70, Qt::AlignRight}};
constexpr Column kDistanceColumns[] = {{L"品种名称", 100},
                                       {L"交易代码", 125},
                                       {L"方向", 50},
                                       {L"止盈价差", 80, Qt::AlignRight},
                                       {L"止损价差", 80, Qt::AlignRight},
                                       {L"浮动", 80, Qt::AlignRight}};
// Stock options have a single lots column, filled from the open lots.
constexpr Column kOptionLotsColumns[] = {{L"品种名称", 100}, {L"交易代码", 70}, {L"默认张数", 80}, {L"变动量", 70}};
constexpr Column kOptionDistanceColumns[] = {{L"品种名称", 100},  {L"交易代码", 70}, {L"方向", 80},
                                             {L"止盈百分比", 80}, {L"回落", 60},     {L"止损百分比", 80},
                                             {L"浮动", 60}};

// The arrays differ in length, so each is turned into a span to give both branches one type. The
// spans view static tables and stay valid.
std::span<const Column> ColumnsOf(DefaultsMode mode, bool stockOptions)
{
    using Columns = std::span<const Column>;
    if (mode == DefaultsMode::Lots)
        return stockOptions ? Columns(kOptionLotsColumns) : Columns(kLotsColumns);
    return stockOptions ? Columns(kOptionDistanceColumns) : Columns(kDistanceColumns);
}

// The display names of the exchanges that the setting `key` lists.
std::vector<std::wstring> ReadExchanges(const std::wstring& key, std::wstring codes)
{
    // `codes` goes in as the default list and is what is split afterwards. The display names made
    // below serve as tab texts and as keys to look up in m_rows, so both uses need the same names.
    GetZVTConfigSvc()->GetKeyString(key, codes, true);
    std::vector<std::wstring> exchanges;
    SplitQuoted(codes, L",", exchanges);
    for (std::wstring& exchange : exchanges)
        exchange = GetExchangeDisplayName(exchange);
    return exchanges;
}

// Empty when no distance is set. Otherwise a buy row with a profit of 2, a loss of 1 and no
// trailing ends in "|2.00|1.00|0.00|", after the code and the direction.
std::wstring UsageOf(const DefaultValueItem& row)
{
    const Distances& distances = row.distances;
    if (!distances.AnyAbove(1e-12))
        return {};
    return FormatString(L"%s|%s|%.2f|%.2f|%.2f|", row.Code(), row.direction, distances.takeProfit, distances.stopLoss,
                        distances.trailing);
}

}  // namespace

CDlgDefaultValueSet::CDlgDefaultValueSet(QWidget* parent, PageEnvironment& environment)
    : CMarketPage(Templates::kDefaults, parent, environment),
      m_tabs(new CZvTabCtrl2(IDC_TABS, this)),
      m_list(new CStyleListCtrl2(IDC_LIST, this))
{
    m_tabs->SetTabHeight(ScaleYValue(kTabHeight));
    m_list->SetItemHeight(kRowHeight);
    Item<CZvStatic2>(IDC_NOTE).SetTextColor(RGB(255, 0, 0));
    On(*m_tabs, &QTabBar::currentChanged, [this] { OnTabSelChange(); });
    On(*m_list, &QTableWidget::cellDoubleClicked, [this] { OnListDblClk(); });
}

// Everything below depends on the mode, so it is set first, and the title names the section to
// load. SetupColumns appends to the list, so a second call would add the columns again.
void CDlgDefaultValueSet::Init(std::wstring_view title, DefaultsMode mode)
{
    m_mode = mode;
    m_title = title;
    ShowItems({IDC_NOTE}, !IsDefaultLotsMode());
    SetupColumns();
    LoadDefaults(false);
}

bool CDlgDefaultValueSet::ShowHelp()
{
    return !IsDefaultLotsMode() && OpenHelpLink(L"自动止损止盈设置说明链接");
}

std::wstring CDlgDefaultValueSet::TitleFor(std::wstring_view market) const
{
    return std::wstring(CommonSectionOf(market));
}

void CDlgDefaultValueSet::resizeEvent(QResizeEvent*)
{
    // The distances leave room for the note below them.
    const int strip = ScaleYValue(kTabStripHeight);
    // Only the size of the placeholder is used, as its rect() starts at 0,0. The strip is taken
    // off the height, so tabs and list together fill the area.
    const QRect area = IsDefaultLotsMode() ? rect() : Item(IDC_LIST_AREA).rect();
    m_tabs->setGeometry(0, 0, width(), strip);
    m_list->setGeometry(0, strip, area.width(), area.height() - strip);
}

void CDlgDefaultValueSet::SetupColumns()
{
    for (const Column& column : ColumnsOf(m_mode, IsFor(Market::kStockOptions))) {
        // The column count, taken before AddColumn, is the index of the column about to be added:
        // 0 for the first.
        m_list->SetColumnStyle(m_list->columnCount(), column.alignment);
        m_list->AddColumn(column.heading, ScaleXRounded(column.width));
    }
}

void CDlgDefaultValueSet::LoadDefaults(bool restore)
{
    const Json::Value stored = ReadSection(m_title);
    // The product names come from `stored` either way. When IsForAnyMarket() is false, the values
    // are looked up in null instead.
    const Json::Value& values = IsForAnyMarket() ? stored : Json::Value::nullSingleton();

    // Taken before RemoveAll, which loses it. Refilling the tabs can already signal a change of
    // tab while m_rows holds the former rows, so the list is shown once more at the end.
    const int shownTab = m_tabs->currentIndex();
    m_tabs->RemoveAll();
    for (const std::wstring& exchange : ReadExchanges(L"交易常用参数设置支持交易所", L"SHFE,DCE,CZCE,CFFEX,INE,GFEX"))
        m_tabs->Add(exchange);
    m_tabs->TabIndex(restore ? shownTab : 0);

    m_rows.clear();
    for (const std::wstring& member : ProductsOf(stored))
        AddProductRows(member, JsonAt(values, member), restore);
    // Has to follow the products, as it adds to exchanges that already have rows.
    if (IsDefaultLotsMode())
        AddArbitrageRows(values);
    ShowTab(true);
}

std::vector<std::wstring> CDlgDefaultValueSet::ProductsOf(const Json::Value& section) const
{
    std::vector<std::wstring> members;
    // getMemberNames is not meant for arrays or plain values, so anything but an object counts as
    // no products.
    if (section.isObject()) {
        for (const std::string& name : section.getMemberNames())
            members.push_back(FromUtf8(name));
    }
    if (IsFor(Market::kStockOptions) && members.empty())
        members.emplace_back(Key::Product::kOptionSuffix);
    // For securities the three kinds are listed whether stored or not. If the section holds 股票
    // alone, 基金 and 债券 are added behind it.
    for (const wchar_t* kind : {L"股票", L"基金", L"债券"}) {
        if (IsFor(Market::kSecurities) && !JsonFind(section, kind))
            members.emplace_back(kind);
    }
    // In lots mode the arbitrage members are left to AddArbitrageRows, and would otherwise be
    // listed twice.
    std::erase_if(members, [this](const std::wstring& member) {
        return Contains(member, L"交易所") || (IsDefaultLotsMode() && Contains(member, Key::Product::kArbitrageSuffix));
    });
    return members;
}

void CDlgDefaultValueSet::AddProductRows(const std::wstring& member, const Json::Value& product, bool restore)
{
    std::wstring tab;
    DefaultValueItem row = {.member = member, .name = ReadProductName(product)};
    row.priceDecimals = ResolveProductExchange(member, tab);
    // Such a product gets no row, so saving leaves whatever the section holds for it.
    if (row.priceDecimals < 0)
        return;

    // A restore reads from null to get the defaults, while the name above still comes from the
    // stored product.
    const Json::Value& values = restore ? Json::Value::nullSingleton() : product;
    if (IsDefaultLotsMode()) {
        row.lots = ReadLots(values, DefaultLots());
        m_rows[tab].push_back(row);
        return;
    }
    // Each product gives two rows here, buy then sell, against one in lots mode. `row` is reused,
    // as push_back stores a copy.
    for (const wchar_t* direction : {Key::Product::kBuy, Key::Product::kSell}) {
        row.direction = direction;
        row.distances = ReadDistances(values, direction);
        m_rows[tab].push_back(row);
    }
}

// These keep their stored values when the defaults are restored.
void CDlgDefaultValueSet::AddArbitrageRows(const Json::Value& section)
{
    for (const std::wstring& exchange : ReadExchanges(L"支持套利交易所", L"SHFE,DCE,CZCE,INE,GFEX")) {
        const std::wstring member = exchange + Key::Product::kArbitrageSuffix;
        // back() is valid because an entry of m_rows is made together with its first row.
        // Comparing with the last row keeps an exchange that is listed twice in succession from
        // getting a second arbitrage row.
        if (const auto rows = m_rows.find(exchange); rows != m_rows.end() && rows->second.back().member != member)
            rows->second.push_back(
                {.member = member, .name = member, .lots = ReadLots(JsonAt(section, member), DefaultLots())});
    }
}

Lots CDlgDefaultValueSet::DefaultLots() const
{
    return IsFor(Market::kSecurities) ? Lots{100, 100, 100} : Lots{};
}

std::vector<DefaultValueItem>* CDlgDefaultValueSet::CurrentRows()
{
    // Uses find and not [], which would leave an empty entry behind for a tab without products.
    // The pointer returned lasts until the rows are loaded again.
    const auto rows = m_rows.find(m_tabs->GetTabText(m_tabs->currentIndex()));
    return rows == m_rows.end() ? nullptr : &rows->second;
}

void CDlgDefaultValueSet::ShowTab(bool clear)
{
    const std::vector<DefaultValueItem>* rows = CurrentRows();
    const int count = rows ? static_cast<int>(rows->size()) : 0;
    // Going through 0 rows drops the old cells and the selection with them.
    if (clear)
        m_list->setRowCount(0);
    m_list->setRowCount(count);

    std::set<int> withStops;
    for (int i = 0; i < count; ++i) {
        m_list->SetRow(i, CellsOf((*rows)[i]));
        if ((*rows)[i].distances.AnyAbove(DBL_EPSILON))
            withStops.insert(i);
    }
    m_list->SetSpecialRow(withStops);
    m_list->FitColumns();
}

std::vector<std::wstring> CDlgDefaultValueSet::CellsOf(const DefaultValueItem& row) const
{
    const bool stockOptions = IsFor(Market::kStockOptions);
    // Unpacked by position here and for the distances below, so a change to the order of the
    // members in either struct would shift the values without an error.
    const auto [open, close, step] = row.lots;
    if (IsDefaultLotsMode() && stockOptions)
        return {row.name, row.Code(), IntToString(open), IntToString(step)};
    if (IsDefaultLotsMode())
        return {row.name, row.Code(), IntToString(open), IntToString(close), IntToString(step)};

    const auto [takeProfit, pullback, stopLoss, trailing] = row.distances;
    const auto percent = [](double value) { return DoubleToString(value, -1) + L'%'; };
    const auto price = [&row](double value) { return DoubleToString(value, row.priceDecimals); };
    if (stockOptions)
        return {row.name,          row.Code(),        row.direction,    percent(takeProfit),
                percent(pullback), percent(stopLoss), percent(trailing)};
    return {row.name, row.Code(), row.direction, price(takeProfit), price(stopLoss), price(trailing)};
}

void CDlgDefaultValueSet::OnListDblClk()
{
    std::vector<DefaultValueItem>* rows = CurrentRows();
    const int selected = m_list->GetCurSel();
    // Row i of the list is row i of the vector, as ShowTab fills it, so the list must not be
    // sorted on its own.
    if (!rows || selected < 0 || selected >= std::ssize(*rows))
        return;

    DefaultValueItem& row = (*rows)[selected];
    CDlgDefaultValueModify editor(this, m_mode, row);
    if (editor.DoModal() != IDOK)
        return;
    // Comes before the assignment, as it asks whether the row had no distance before this edit.
    if (!IsDefaultLotsMode() && !row.distances.AnyAbove(0.0))
        ReportUsageEvent(L"jycs4");
    row = editor.Row();
    ShowTab(false);
}

void CDlgDefaultValueSet::SaveDefaults()
{
    // Read afresh, as the other page may have saved just before.
    Json::Value section = ReadSection(m_title);
    std::wstring usage;
    for (const auto& [exchange, rows] : m_rows) {
        for (const DefaultValueItem& row : rows) {
            (IsDefaultLotsMode() ? WriteLots : WriteDistances)(section, row);
            usage += UsageOf(row);
        }
    }
    // In lots mode the usage text is dropped.
    if (!IsDefaultLotsMode())
        ReportUsage({{L"jysz24", usage}});
    WriteSectionIfCurrent(section);
    ChangeLogRecordWithoutContext(L"默认下单参数设置 - " + m_title, section);
}

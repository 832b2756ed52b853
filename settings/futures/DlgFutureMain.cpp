/*
 * Keeps two tables joined only by page id: the page factories, which the constructor registers
 * through Offer, and the list of visible tabs, which BuildTabTable fills. OnInitDialog builds the
 * list and then opens the first page. An id may stand in one table alone: kSplit has a factory but
 * no tab, and kRiskControl has a tab but no factory.
 */
#include "settings/futures/DlgFutureMain.h"

#include "res/Templates.h"
#include "service/Keys.h"
#include "service/SectionNames.h"
#include "settings/futures/DlgAutoCancelOrder.h"
#include "settings/futures/DlgAutoChaseOrder.h"
#include "settings/futures/DlgAutoSplitOrder.h"
#include "settings/futures/DlgDefaultValueSet.h"
#include "settings/futures/DlgFutureInsertOrderSet.h"
#include "settings/futures/DlgStopLossProfit.h"
#include "settings/futures/DrawingOrderParamSet.h"
#include "settings/page/HostCalls.h"

namespace {

// Shared by all hosts of this class, because BuildTabTable and GetTabInfo are static. GetTabInfo
// sees what the last BuildTabTable left here.
PageList futuresPages;

}  // namespace

template <class Page, class... Mode>
void CDlgFutureMain::OfferSection(int id, std::wstring_view title, Mode... mode)
{
    // The title is captured as a view, so the text behind it must outlive the host.
    Offer({id}, [this, title, mode...] {
        auto page = CreatePage<Page>();
        page->Init(title, mode...);
        return page;
    });
}

CDlgFutureMain::CDlgFutureMain(QWidget* parent, PageEnvironment& environment)
    : CTabHost(Templates::kFutureHost, parent, environment)
{
    using Market::kFutures;
    OfferSection<CDlgAutoSplitOrder>(kSplit, GetAutoSplitSectionName(kFutures));
    OfferSection<CDlgAutoChaseOrder>(kChase, GetAutoChaseSectionName(kFutures));
    OfferSection<CDlgStopLossProfit>(kStops, StopSectionOf(kFutures));
    OfferSection<CDlgDefaultValueSet>(kDefaultLots, CommonSectionOf(kFutures), DefaultsMode::Lots);
    OfferSection<CDlgAutoCancelOrder>(kCancel, GetAutoCancelSectionName(kFutures));
    // The opening page answers to two ids, 0 and 1, while the tab list names it by 1.
    Offer({kFirstPage, kOrderEntry}, [this] { return CreatePage<CDlgFutureInsertOrderSet>(); });
    Offer({kDrawing}, [this] { return CreatePage<CDrawingOrderParamSet>(); });
    OfferSection<CDlgDefaultValueSet>(kStopDistances, CommonSectionOf(kFutures), DefaultsMode::Distances);
}

void CDlgFutureMain::BuildTabTable()
{
    const bool restricted = IsRestrictedVariant();
    // Emptied first, or a second build would list each tab twice.
    futuresPages.Clear();
    futuresPages.Append(kOrderEntry, L"下单设置");
    futuresPages.Append(kStops, L"止损止盈");
    if (restricted)
        futuresPages.Append(kRiskControl, L"风控管理");
    futuresPages.Append(kChase, L"自动追单");
    futuresPages.Append(kCancel, L"自动撤单");
    futuresPages.Append(kDefaultLots, L"常用参数");
    futuresPages.Append(kStopDistances, L"自动止损止盈");
    futuresPages.Append(kDrawing, L"画线下单设置");
}

void CDlgFutureMain::GetTabInfo(int index, int& id, std::wstring& name)
{
    futuresPages.Get(index, id, name);
}

void CDlgFutureMain::ShowPage(int id)
{
    if (CheckParam())
        SwitchTo(id);
}

void CDlgFutureMain::OnInitDialog()
{
    BuildTabTable();
    ShowPage(kFirstPage);
}

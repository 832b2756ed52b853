#pragma once

#include "settings/page/TabHost.h"

// The pages of the group 期货.
class CDlgFutureMain : public CTabHost {
public:
    enum PageId : int {
        kFirstPage = 0,  // the same as kOrderEntry
        kOrderEntry = 1,
        kStops = 3,
        kRiskControl = 4,  // listed by one variant, with nothing to show
        kSplit = 5,        // in no list
        kChase = 6,
        kCancel = 7,
        kDefaultLots = 8,
        kStopDistances = 11,
        kDrawing = 12,
    };

    CDlgFutureMain(QWidget* parent, PageEnvironment& environment);

    static void BuildTabTable();
    // Past the end of the list, `id` becomes -1.
    static void GetTabInfo(int index, int& id, std::wstring& name);

    // Stays on a page that fails its check.
    void ShowPage(int id);

private:
    void OnInitDialog() override;

    template <class Page, class... Mode>
    void OfferSection(int id, std::wstring_view title, Mode... mode);
};

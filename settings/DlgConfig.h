#pragma once

#include <memory>

#include "ZelvoInterface/TradeRecords.h"
#include "controls/CaptionDialog.h"
#include "kernel/MsgReceiver.h"
#include "settings/page/ParamSettingDlg.h"

class CCustomTreeCtrl2;
class CDlgFutureMain;
class CDlgPublicMain;
class CTabHost;
class QTreeWidgetItem;

// The settings window: a tree of two groups on the left, the tab host of the selected group on the right.
// DoModal returns IDOK once every page that was shown has accepted and all have been saved together.
class CDlgConfig : public CCustomCaption2Dlg, public Zelvo::Kernel::MsgReceiver {
public:
    enum GroupId : int { kFuturesGroup = 8, kPublicGroup = 1003 };

    // A group or a page that the tree does not have gives the first public page.
    struct Opening {
        int group = kPublicGroup;
        int page = 0;
        Zelvo::Interface::AccountContext context;
    };

    CDlgConfig(QWidget* parent, const Json::Value& defaults, Opening opening);
    ~CDlgConfig() override;

    // Tells the current tab host of a click at this point of the screen.
    void RelayClick(POINT point);

    void OnOK() override;
    // How a host message closes the window. The user's cancel does not come this way.
    void OnCancel() override;
    void OnMsg(int id, const Json::Value& payload, const Json::Value& extra) override
    {
        OnBusMessage(id, payload, extra);
    }

private:
    // Asks every page that has been made; shows the first that refuses.
    bool AllPagesAccept();
    void OnInitDialog() override;
    void OnThemeChanged() override;
    void OnCommand(int id) override;
    LRESULT WindowProc(const WindowMessage& message) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void InitTree();
    // Null when the tree has no such page.
    QTreeWidgetItem* FindItem(int group, int page) const;
    void OnTvnSelchanging(bool* allowed);
    void OnTvnSelchanged();
    void ShowPage(int group, int page);
    // The public one first.
    std::vector<CTabHost*> CreatedHosts() const;
    void LayoutTabHosts();

    void OnBnClickedCancel();
    void OnBnClickedRestoreDefault();
    void OnBnClickedHelp();
    void WriteChangeRecords() const;
    void OnBusMessage(int id, const Json::Value& payload, const Json::Value& extra);
    void OnQueuedBusMessage(int key);

    Opening m_opening;
    PageEnvironment m_environment;
    CCustomTreeCtrl2& m_tree;
    std::unique_ptr<CDlgPublicMain> m_publicHost;
    std::unique_ptr<CDlgFutureMain> m_futuresHost;
    CTabHost* m_currentHost = nullptr;
};

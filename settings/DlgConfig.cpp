#include "settings/DlgConfig.h"

#include <algorithm>

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>

#include "ZelvoUtility/JsonHelpers.h"
#include "ZelvoUtility/JsonText.h"
#include "controls/Buttons.h"
#include "controls/Dpi.h"
#include "controls/MessageBox.h"
#include "controls/Skin.h"
#include "controls/Tree.h"
#include "kernel/Getters.h"
#include "kernel/Theme.h"
#include "res/Ids.h"
#include "res/Templates.h"
#include "settings/futures/DlgFutureMain.h"
#include "settings/page/HostCalls.h"
#include "settings/page/PageSave.h"
#include "settings/public/DlgPublicMain.h"

using namespace Ids::Window;
using namespace Zelvo::Interface;
using namespace Zelvo::Kernel;
using namespace Zelvo::Utility;

namespace {

constexpr int kTreeItemHeight = 28;

constexpr struct {
    int id;
    const wchar_t* name;
    const wchar_t* image;
    void (*buildList)();
    void (*getPage)(int index, int& id, std::wstring& name);
} kGroups[] = {
    {CDlgConfig::kPublicGroup, L"公共参数", L"系统", CDlgPublicMain::InitPageList, CDlgPublicMain::GetPage},
    {CDlgConfig::kFuturesGroup, L"期货", L"行情", CDlgFutureMain::BuildTabTable, CDlgFutureMain::GetTabInfo},
};

template <class Host, class... Arguments>
Host& EnsureCreated(std::unique_ptr<Host>& host, Arguments&&... arguments)
{
    if (!host) {
        host = std::make_unique<Host>(std::forward<Arguments>(arguments)...);
        host->Create();
    }
    return *host;
}

}  // namespace

CDlgConfig::CDlgConfig(QWidget* parent, const Json::Value& defaults, Opening opening)
    : CCustomCaption2Dlg(Templates::kWindow, parent),
      m_opening(std::move(opening)),
      m_environment{defaults},
      m_tree(Item<CCustomTreeCtrl2>(IDC_TREE))
{
    m_tree.setGeometry(m_tree.geometry().adjusted(1, 0, 0, 0));  // off the window's frame
    On(m_tree, &CCustomTreeCtrl2::selChanging, [this](bool* allowed) { OnTvnSelchanging(allowed); });
    On(m_tree, &CCustomTreeCtrl2::selChanged, [this] { OnTvnSelchanged(); });
    for (const int id : {kMsgLockChanged, kMsgLockChanged2, kMsgTradingEnded})
        m_handler->Subscribe(id);
}

CDlgConfig::~CDlgConfig()
{
    Detach();
    qApp->removeEventFilter(this);
}

void CDlgConfig::RelayClick(POINT point)
{
    if (m_currentHost)
        SendWindowMessage(m_currentHost->GetSafeHwnd(), WM_RELAYED_CLICK, PackPoint(point));
}

void CDlgConfig::OnOK()
{
    if (!AllPagesAccept())
        return;
    PageSave save(*GetZVTConfigSvc());
    for (CTabHost* host : CreatedHosts())
        host->OnOK();
    const PageSave::Outcome outcome = save.Hand();
    if (outcome == PageSave::Outcome::kRefused) {
        // Nothing was changed: as after a page's refusal, the window stays open, and nothing is recorded.
        ZVUI_MsgBox(GetSafeHwnd(), L"交易参数未能保存，所做的修改均未生效，请检查后再试。", kNoticeCaption, 0,
                    MB_ICONWARNING);
        return;
    }
    WriteChangeRecords();
    // The service has logged why a save failed.
    if (outcome == PageSave::Outcome::kUnsaved)
        ZVUI_MsgBox(GetSafeHwnd(), L"部分交易参数未能保存到文件，请检查磁盘空间和目录权限。", kNoticeCaption, 0,
                    MB_ICONWARNING);
    EndDialog(IDOK);
}

bool CDlgConfig::AllPagesAccept()
{
    // The shown host first, so that a refusal speaks of the page in view where it can.
    std::vector<CTabHost*> hosts = CreatedHosts();
    std::stable_partition(hosts.begin(), hosts.end(), [this](const CTabHost* host) { return host == m_currentHost; });
    for (CTabHost* host : hosts) {
        std::vector<int> refusing;
        if (host->AcceptsAll(refusing))
            continue;
        const int group = host == m_futuresHost.get() ? kFuturesGroup : kPublicGroup;
        for (const int page : refusing) {
            if (QTreeWidgetItem* item = FindItem(group, page)) {
                m_tree.SelectItem(item);
                break;
            }
        }
        return false;
    }
    return true;
}

void CDlgConfig::OnCancel()
{
    for (CTabHost* host : CreatedHosts())
        host->OnCancel();
    GetZVTEngineSvc()->WriteLog(kLogSettings, L"取消交易参数设置", L"", L"");
    EndDialog(IDCANCEL);
}

// On the delivering thread, which must not touch the window.
void CDlgConfig::OnBusMessage(int id, const Json::Value& payload, const Json::Value& extra)
{
    msg_item_s item = {id};
    item.data.append(payload);
    item.data.append(extra);
    const auto ticket = m_messages.Store(std::move(item));
    PostWindowMessage(GetSafeHwnd(), WM_QUEUED_BUS_MESSAGE, reinterpret_cast<WPARAM>(&m_messages), ticket.key);
}

void CDlgConfig::OnInitDialog()
{
    if (IsRestrictedVariant())
        m_opening.group = kFuturesGroup;
    setWindowTitle(ToQString(L" 交易参数设置"));
    OnThemeChanged();
    InitTree();
    m_tree.setFocus();
    qApp->installEventFilter(this);
}

void CDlgConfig::OnThemeChanged()
{
    CCustomCaption2Dlg::OnThemeChanged();
    const QFont normal = ToQFont(GetCommonTextFont(), GetDpiScaleX());
    QFont underlined = normal;
    underlined.setUnderline(true);
    auto& help = Item<CSkinButton2>(IDC_HELP);
    help.SetFont(normal, underlined, underlined);
    if (COLORREF color = 0; GetThemeColor(&color, L"帮助类文字颜色"))
        help.SetTextColor(color);
}

void CDlgConfig::OnCommand(int id)
{
    if (id == IDOK)
        OnOK();
    else if (id == IDC_RESTORE)
        OnBnClickedRestoreDefault();
    else if (id == IDC_HELP)
        OnBnClickedHelp();
    else
        OnBnClickedCancel();
}

LRESULT CDlgConfig::WindowProc(const WindowMessage& message)
{
    if (message.id != WM_QUEUED_BUS_MESSAGE)
        return 0;
    OnQueuedBusMessage(static_cast<int>(message.lParam));
    return 1;
}

bool CDlgConfig::eventFilter(QObject* watched, QEvent* event)
{
    // Qt offers a press that a control leaves unaccepted to each of its parents in turn, and this filter sees
    // every one of those steps. Only the first is spontaneous, so each click is told once.
    if (event->type() != QEvent::MouseButtonPress || !event->spontaneous() || !watched->isWidgetType() ||
        static_cast<QWidget*>(watched)->window() != this)
        return false;
    const auto& press = static_cast<const QMouseEvent&>(*event);
    if (press.button() != Qt::LeftButton && press.button() != Qt::RightButton)
        return false;

    const Qt::MouseButtons held = QGuiApplication::mouseButtons();
    const QPoint point = press.globalPosition().toPoint();
    RelayClick({point.x(), point.y()});
    // If that has run a dialog, the click is long over and must not begin now.
    return QGuiApplication::mouseButtons() != held;
}

void CDlgConfig::paintEvent(QPaintEvent* event)
{
    // The tree's colour reaches from the caption to the bottom.
    QPainter(this).fillRect(0, 0, m_tree.geometry().right() + 1, height(), m_tree.palette().base());
    CCustomCaption2Dlg::paintEvent(event);
}

void CDlgConfig::InitTree()
{
    m_tree.SetItemHeight(ScaleXRounded(kTreeItemHeight));
    for (const auto& group : kGroups) {
        QTreeWidgetItem* root = m_tree.InsertItem(group.name, group.id, nullptr);
        m_tree.SetItemImage(root, L"弹出式窗口", group.image);
        group.buildList();
        int page = 0;
        std::wstring name;
        for (int index = 0; group.getPage(index, page, name), page >= 0; ++index)
            m_tree.InsertItem(name, page, root);
    }
    QTreeWidgetItem* asked = FindItem(m_opening.group, m_opening.page);
    m_tree.SelectItem(asked ? asked : m_tree.topLevelItem(0)->child(0));
}

QTreeWidgetItem* CDlgConfig::FindItem(int group, int page) const
{
    for (QTreeWidgetItemIterator each(&m_tree); *each; ++each) {
        const QTreeWidgetItem* root = (*each)->parent();
        if (root && CCustomTreeCtrl2::GetItemData(root) == group && CCustomTreeCtrl2::GetItemData(*each) == page)
            return *each;
    }
    return nullptr;
}

void CDlgConfig::OnTvnSelchanging(bool* allowed)
{
    *allowed = !m_currentHost || m_currentHost->CheckParam();
}

void CDlgConfig::OnTvnSelchanged()
{
    const QTreeWidgetItem* selected = m_tree.currentItem();
    const QTreeWidgetItem* page = selected->parent() ? selected : selected->child(0);
    ShowPage(CCustomTreeCtrl2::GetItemData(page->parent()), CCustomTreeCtrl2::GetItemData(page));
}

// The tree has had the current page checked before it let the selection change.
void CDlgConfig::ShowPage(int group, int page)
{
    if (m_currentHost)
        m_currentHost->hide();
    if (group == kFuturesGroup) {
        EnsureCreated(m_futuresHost, this, m_environment).ShowPage(page);
        m_currentHost = m_futuresHost.get();
    } else {
        EnsureCreated(m_publicHost, this, m_environment, m_opening.context).ShowPage(page);
        m_currentHost = m_publicHost.get();
    }
    LayoutTabHosts();
    m_currentHost->show();
    MoveToEndOfTabOrder({IDC_RESTORE, IDC_HELP, IDOK, IDCANCEL});
}

std::vector<CTabHost*> CDlgConfig::CreatedHosts() const
{
    std::vector<CTabHost*> hosts = {m_publicHost.get(), m_futuresHost.get()};
    std::erase(hosts, nullptr);
    return hosts;
}

void CDlgConfig::LayoutTabHosts()
{
    for (CTabHost* host : CreatedHosts())
        host->setGeometry(Item(IDC_HOST_AREA).geometry());
}

// No page hears of it, and nothing is logged.
void CDlgConfig::OnBnClickedCancel()
{
    EndDialog(IDCANCEL);
}

void CDlgConfig::OnBnClickedRestoreDefault()
{
    m_currentHost->RestoreDefaults();
}

void CDlgConfig::OnBnClickedHelp()
{
    for (CTabHost* host : CreatedHosts()) {
        if (host->ShowHelp())
            return;
    }
    if (!OpenHelpLink(L"参数设置说明链接"))
        ZVUI_MsgBox(GetSafeHwnd(), L"暂无帮助说明。", kNoticeCaption, 0, MB_ICONINFORMATION);
}

void CDlgConfig::WriteChangeRecords() const
{
    constexpr wchar_t kTitle[] = L"交易参数设置更新";
    constexpr wchar_t kModule[] = L"交易参数组件";
    constexpr int kSettingsOperation = 40;

    const std::wstring document = JsonToCompactText(GetZVTConfigSvc()->GetAllOptions());
    const auto log = GetLogSvc();
    if (!log)
        return;
    log->WriteOperationLog(kLogSettings, m_opening.context, kTitle, document, kModule);
    log->WriteOperationLog2(kLogSettings, kTitle, L"", kModule);

    const auto accounts = GetEntityAccountMgrSvc();
    if (const auto account = accounts ? accounts->GetAccount(JsonAt(m_opening.context, L"EAccountID")) : nullptr)
        log->WriteRecord(account->MakeOperationRecord(kSettingsOperation, kLogSettings, L"期货下单参数设置",
                                                      L"交易参数调整", document));
}

void CDlgConfig::OnQueuedBusMessage(int key)
{
    // A message that arrives just after 确定 must not turn that into a cancel.
    msg_item_s item;
    if (!m_messages.Take(key, item) || HasEnded())
        return;
    const auto engine = GetZVTEngineSvc();
    if (item.id == kMsgTradingEnded || (engine && engine->IsTradeLocked()))
        OnCancel();
}

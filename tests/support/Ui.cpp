/*
 * Drives the settings window and its dialogs with simulated mouse and key events, and reads back
 * what they show. Controls are looked up anew by id for each step, so the steps follow a change of
 * page. A modal dialog blocks the code that opens it, so InDialog sets a timer beforehand, and the
 * steps run from that timer inside the dialog's own event loop. WindowTest builds on this to open
 * the window through the host's instruction service.
 */
#include "support/Ui.h"

#include <limits>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEngine>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QTimer>
#include <QTreeWidget>

#include "ZelvoInterface/FrameServices.h"
#include "res/Ids.h"

using Ids::Window::IDC_TREE;

namespace {

// Only the direct parent is named, so an item "b" under "a" gives "a/b" and a top item just its
// own text.
std::string PathOf(const QTreeWidgetItem& item)
{
    return (item.parent() ? item.parent()->text(0) + '/' + item.text(0) : item.text(0)).toStdString();
}

QPoint CellPoint(QAbstractItemView& view, int row, int column)
{
    const QModelIndex index = view.model()->index(row, column);
    // The rectangle depends on the scroll position, so the scrolling has to come first.
    view.scrollTo(index);
    return view.visualRect(index).center();
}

// A device that keeps the text drawn on it and nothing else.
class TextRecorder : public QPaintDevice {
public:
    QPaintEngine* paintEngine() const override { return &m_engine; }
    std::string Text() const { return m_engine.text.toStdString(); }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        constexpr int kSide = 2000;
        constexpr int kDpi = 96;
        switch (metric) {
        case PdmWidth:
        case PdmHeight: return kSide;
        case PdmWidthMM:
        // In whole numbers: 2000 * 254 / 960 gives 529 mm.
        case PdmHeightMM: return kSide * 254 / (kDpi * 10);
        case PdmNumColors: return std::numeric_limits<int>::max();
        case PdmDepth: return 32;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY: return kDpi;
        case PdmDevicePixelRatio: return 1;
        case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
        default: return QPaintDevice::metric(metric);
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        Engine() : QPaintEngine(AllFeatures) {}

        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
        void drawPath(const QPainterPath&) override {}
        // Pieces are joined without a separator, in the order in which they are drawn.
        void drawTextItem(const QPointF&, const QTextItem& item) override { text += item.text(); }
        Type type() const override { return User; }

        QString text;
    };

    // Mutable because paintEngine is const, yet has to hand out an engine that can be written to.
    mutable Engine m_engine;
};

}  // namespace

QWidget* Ui::Find(int id) const
{
    // The object name of a control is its id in decimal. Pages may share an id, so hidden matches
    // are passed over.
    for (QWidget* control : m_window.findChildren<QWidget*>(QString::number(id))) {
        if (control->isVisible())
            return control;
    }
    return nullptr;
}

std::string Ui::Text(int id) const
{
    const QWidget& control = Get(id);
    return control.property(control.inherits("QComboBox") ? "currentText" : "text").toString().toStdString();
}

bool Ui::IsChecked(int id) const
{
    return Get<QAbstractButton>(id).isChecked();
}

Texts Ui::Entries(int id) const
{
    const auto* combo = qobject_cast<QComboBox*>(&Get(id));
    const QAbstractItemModel* model = combo ? combo->model() : Get<QAbstractItemView>(id).model();
    Texts entries;
    for (int row = 0; row < model->rowCount(); ++row)
        entries.push_back(model->index(row, 0).data().toString().toStdString());
    return entries;
}

void Ui::Click(int id) const
{
    QWidget& control = Get(id);
    EXPECT_TRUE(control.isEnabled()) << id;
    // Near the left edge, where a check box or radio button has its mark; the middle of a wide one
    // may lie beyond its text and not react.
    QTest::mouseClick(&control, Qt::LeftButton, {}, {7, control.height() / 2});
}

void Ui::Click(std::initializer_list<int> ids) const
{
    for (const int id : ids)
        Click(id);
}

std::string Ui::DrawnText(int id, int row, int column) const
{
    const auto& view = Get<QAbstractItemView>(id);
    QStyleOptionViewItem option;
    option.initFrom(view.viewport());
    option.font = view.font();
    option.rect = view.visualRect(view.model()->index(row, column));
    TextRecorder device;
    QPainter painter(&device);
    // Calls the delegate directly with the recorder as its device, so the text is caught without
    // reading pixels.
    view.itemDelegate()->paint(&painter, option, view.model()->index(row, column));
    return device.Text();
}

void Ui::ClickSpin(int id, bool up) const
{
    // Three pixels from the top for up, or from the bottom for down: at a height of 24, y is 3 or
    // 21.
    QTest::mouseClick(&Get(id), Qt::LeftButton, {}, {5, up ? 3 : Get(id).height() - 3});
}

void Ui::ClickCell(int id, int row, int column, bool onCheckBox) const
{
    auto& view = Get<QAbstractItemView>(id);
    const QPoint centre = CellPoint(view, row, column);
    // The 10 counts from the left edge of the viewport, so it suits check boxes in a first column
    // that is not scrolled sideways.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, {onCheckBox ? 10 : centre.x(), centre.y()});
}

void Ui::DoubleClickRow(int id, int row) const
{
    ClickCell(id, row);
    auto& view = Get<QAbstractItemView>(id);
    QTest::mouseDClick(view.viewport(), Qt::LeftButton, {}, CellPoint(view, row, 0));
}

void Ui::Type(int id, const std::string& text) const
{
    Click(id);
    auto& edit = Get<QLineEdit>(id);
    edit.selectAll();
    // With no character to replace the selection, a key has to delete it.
    if (text.empty())
        QTest::keyClick(&edit, Qt::Key_Backspace);
    // Sends the text itself with an unknown key, since characters such as Chinese ones have no key
    // code. The edit still applies its limits to each.
    for (const wchar_t character : FromUtf8(text))
        QTest::sendKeyEvent(QTest::Click, &edit, Qt::Key_unknown, QString::fromWCharArray(&character, 1), {});
}

void Ui::Force(int id, const std::string& text) const
{
    // Keeps the window from hearing of the change through the edit's signals.
    const QSignalBlocker quiet(Get(id));
    Get<QLineEdit>(id).setText(QString::fromStdString(text));
}

void Ui::Choose(int id, const std::string& entry) const
{
    auto& combo = Get<QComboBox>(id);
    const int row = combo.findText(QString::fromStdString(entry));
    // A failed ASSERT leaves only this method; the caller's next steps still run.
    ASSERT_GE(row, 0) << entry;
    Click(id);
    ASSERT_TRUE(combo.view()->isVisible());
    QWidget* list = combo.view()->viewport();
    // The list ignores a release until the pointer has moved away from where it was opened.
    const QPoint point = CellPoint(*combo.view(), row, 0);
    QTest::mousePress(list, Qt::LeftButton, {}, point);
    QTest::mouseMove(list, point + QPoint(1, 0));
    QTest::mouseRelease(list, Qt::LeftButton, {}, point);
}

void Ui::Press(int key, Qt::KeyboardModifiers modifiers) const
{
    QWidget* focus = m_window.focusWidget();
    QTest::keyClick(focus ? focus : &m_window, static_cast<Qt::Key>(key), modifiers);
}

Texts Ui::Pages() const
{
    Texts pages;
    // Takes only items without children, so the groups themselves are left out.
    for (QTreeWidgetItemIterator item(&Get<QTreeWidget>(IDC_TREE), QTreeWidgetItemIterator::NoChildren); *item; ++item)
        pages.push_back(PathOf(**item));
    return pages;
}

std::string Ui::CurrentPage() const
{
    return PathOf(*Get<QTreeWidget>(IDC_TREE).currentItem());
}

void Ui::GoTo(const std::string& page) const
{
    auto& tree = Get<QTreeWidget>(IDC_TREE);
    QTreeWidgetItemIterator item(&tree);
    while (*item && PathOf(**item) != page)
        ++item;
    ASSERT_TRUE(*item) << page;
    QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(*item).center());
}

void InDialog(const std::function<void()>& action, const Steps& steps)
{
    const QWidget* outer = QApplication::activeModalWidget();
    bool opened = false;
    QTimer watch;
    // Runs on each turn of the event loop until a modal dialog other than the outer one is active,
    // which lets InDialog be nested. The timer stops before the steps, since they can turn the
    // event loop themselves and would start this again.
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog || dialog == outer)
            return;
        watch.stop();
        opened = true;
        EXPECT_TRUE(QTest::qWaitFor([dialog] { return QApplication::activeWindow() == dialog; }));
        // An exception must not pass through Qt's event loop. Caught here, it fails the test, and
        // the dialog is still closed below, without which `action` would not return.
        EXPECT_NO_THROW(steps(Ui(*dialog)));
        if (dialog->isVisible())
            dialog->close();
    });
    watch.start(0);
    action();
    EXPECT_TRUE(opened);
}

Handle<MessageCount> MessageCount::Subscribe(const Host::StandInHost& host, int id)
{
    Handle<MessageCount> counter = new MessageCount;
    HandleCast<MsgCenterI>(host.GetPlatform()->GetMsgCenter(MsgCenterI::kName))->Subscribe(counter, id);
    return counter;
}

void WindowTest::Open(int group, int page, const Steps& steps)
{
    Json::Value params;
    params["MainTab"] = group;
    params["SubTab"] = page;
    InDialog(
        [&] {
            EXPECT_EQ(m_host->Find<InstructSvcI>()->SendInstruct(L"OpenParaConfig", params, {}),
                      J(R"({"Done": true})"));
        },
        steps);
    m_host->WaitForDeliveries();
}

void WindowTest::OpenAndSave(int group, int page, const Steps& steps)
{
    Open(group, page, [&](Ui ui) {
        steps(ui);
        ui.Click(IDOK);
        // If the click leaves the window open, this fails the test and InDialog then closes it.
        EXPECT_FALSE(ui.IsOpen());
    });
}

void WindowTest::Post(int id)
{
    HandleCast<MsgCenterI>(m_host->GetPlatform()->GetMsgCenter(MsgCenterI::kName))->Post(id, {}, 0);
    m_host->WaitForDeliveries();
    // The test runs no event loop here, so events posted to its thread are sent by hand, after the
    // wait so that those posted during it are included.
    QCoreApplication::sendPostedEvents();
}

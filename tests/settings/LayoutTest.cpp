/*
 * Measures the settings pages as they are laid out and fails where a text is cut off, controls
 * overlap, or a character has no glyph in its font. ExpectTidy does the measuring: it walks the
 * visible children of a dialog, asks InkOf how much room each one needs, and descends into nested
 * dialogs. The tests bring up pages through the settings window or build one directly, and the
 * dialog must be visible by then, as hidden controls are passed over. The last test watches column
 * widths instead, while a very long product name comes and goes.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QTabBar>
#include <QTableWidget>

#include "component/ThisComponent.h"
#include "controls/Dialog.h"
#include "controls/Labels.h"
#include "res/Ids.h"
#include "settings/futures/DlgAutoSplitOrder.h"
#include "support/Ui.h"

namespace {

// Linked, so that a page that no tree offers can be made here.
class LayoutTest : public WindowTest {
protected:
    LayoutTest() { m_linkedComponent = CreateComponent; }
};

// What the control needs of its dialog: of a text only as much as is written, of the others all.
QRect InkOf(const QWidget& control)
{
    QRect ink = control.geometry();
    // A label is often wider than its text, and its empty part may lie under a neighbour without
    // harm. The width can also grow here: a text longer than its label then leaves the label's
    // geometry, which ExpectTidy reports as clipped.
    if (qobject_cast<const QLabel*>(&control))
        ink.setWidth(control.fontMetrics().horizontalAdvance(control.property("text").toString().trimmed()));
    else if (control.property("checkable").toBool())
        ink.setWidth(control.sizeHint().width());
    // Forgives borders that touch or share pixels. Of two controls above each other, rows 0 to 9
    // shrink to 1 to 8, so the lower one may begin at row 8; side by side, one shared column is
    // forgiven.
    return ink.adjusted(0, 1, -1, -1);
}

void ExpectEntriesFit(const QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    // The style says how much is left for the text once frame and arrow are taken off; the width
    // of the whole control would be too generous.
    const int room =
        list.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list).width();
    // Goes through all entries, as a long one that is not selected would otherwise go unnoticed.
    for (int i = 0; i < list.count(); ++i)
        EXPECT_LE(list.fontMetrics().horizontalAdvance(list.itemText(i)), room) << list.itemText(i).toStdString();
}

void ExpectTidy(const QWidget& dialog)
{
    // The controls already visited. Each new one is compared with these and added afterwards, so
    // every pair is checked once and none against itself.
    std::vector<const QWidget*> controls;
    // Geometry is relative to the parent, so only siblings can be compared; the recursion below
    // handles what lies deeper.
    for (const QWidget* control : dialog.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A group box encloses its siblings and would intersect all of them.
        if (!control->isVisible() || dynamic_cast<const CZvGroupBox2*>(control))
            continue;
        SCOPED_TRACE(control->objectName().toStdString());
        const QRect ink = InkOf(*control);
        EXPECT_TRUE(dialog.rect().contains(ink) && control->geometry().contains(ink));
        for (const QWidget* other : controls)
            EXPECT_FALSE(ink.intersects(InkOf(*other))) << other->objectName().toStdString();
        controls.push_back(control);

        // Controls without a text property yield an empty string and skip this loop. UCS-4 keeps a
        // character outside the basic plane in one piece, where UTF-16 would give two halves.
        for (const char32_t character : control->property("text").toString().toUcs4())
            EXPECT_TRUE(control->fontMetrics().inFontUcs4(character)) << static_cast<int>(character);
        if (const auto* list = qobject_cast<const QComboBox*>(control))
            ExpectEntriesFit(*list);
        if (dynamic_cast<const CUnifyFontDlg2*>(control))
            ExpectTidy(*control);
    }
}

}  // namespace

TEST_F(LayoutTest, NoTextIsClippedCoveredOrWithoutItsGlyphs)
{
    m_defaults = ShippedDefaults();
    for (const int softwareType : {0, 13}) {
        // Has to be set before Start, which each round calls anew.
        m_scenario["engineOptions"]["SoftwareType"] = softwareType;
        Start();
        Open(8, 1, [](Ui ui) {
            for (const std::string& page : ui.Pages()) {
                SCOPED_TRACE(page);
                ui.GoTo(page);
                ExpectTidy(ui.Window());
                // The row editors of these two pages are dialogs of their own, which walking the
                // pages would not reach.
                if (page == "期货/常用参数" || page == "期货/自动止损止盈")
                    InDialog([&] { ui.DoubleClickRow(Ids::Defaults::IDC_LIST, 0); },
                             [](Ui editor) { ExpectTidy(editor.Window()); });
            }
        });
    }
}

TEST_F(LayoutTest, TheSplitPageIsTidyInTheWordingOfEachMarket)
{
    m_defaults = ShippedDefaults();
    Start();
    PageEnvironment environment{m_defaults};
    for (const wchar_t* title : {L"期货交易自动拆单设置", L"证券交易自动拆单设置", L"个股期权交易自动拆单设置"}) {
        SCOPED_TRACE(ToUtf8(title));
        CDlgAutoSplitOrder page(nullptr, environment);
        page.Create();
        page.Init(title);
        // Without this the page's controls would not be visible, and ExpectTidy would pass without
        // having checked one.
        page.show();
        ExpectTidy(page);
    }
}

TEST_F(LayoutTest, ALongProductNameLeavesEveryColumnOnTheDefaultValuesPages)
{
    // As long as a product's name can be: 31 characters.
    const char* name = "超长名称品种甲乙丙丁戊己庚辛壬癸子丑寅卯辰巳午未申酉戌亥天地人";
    // The code matches the key "long" in the document below, which is how the product gets its
    // long name.
    m_scenario["products"].append(J(R"({"code": "long", "exchange": "INE", "decimals": 0, "contracts": ["long1"]})"));
    Start(std::string(R"({"期货交易常用参数设置": {"rb": {"合约类别": "螺纹钢"}, "long": {"合约类别": ")") + name +
          R"("}}})");
    Open(8, 8, [name](Ui ui) {
        for (const char* page : {"期货/常用参数", "期货/自动止损止盈"}) {
            SCOPED_TRACE(page);
            ui.GoTo(page);
            auto& tabs = ui.Get<QTabBar>(Ids::Defaults::IDC_TABS);
            const auto& list = ui.Get<QTableWidget>(Ids::Defaults::IDC_LIST);
            // The events are processed before widths are read, so that pending layout work is
            // done.
            const auto show = [&tabs](int tab) {
                QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(tab).center());
                QApplication::processEvents();
            };
            show(0);
            const int usual = list.columnWidth(0);
            // The tab that holds the long name, as the text of its first row confirms.
            show(4);
            EXPECT_EQ(list.item(0, 0)->text().toStdString(), name);
            // The columns together must fit the visible part, so the wide name may not push the
            // last one out.
            EXPECT_LE(list.horizontalHeader()->length(), list.viewport()->width());
            EXPECT_GE(list.columnWidth(0), usual);
            // The widening must not stick: back on the first tab, the column has its former width.
            show(0);
            EXPECT_EQ(list.columnWidth(0), usual);
        }
    });
}

/*
 * Builds a tab bar and two kinds of table on Qt's widgets, skinned in their constructors. One
 * table keeps its texts as items and shares the room among its columns. The other is given a row
 * count and has its parent draw the cells through a callback in the delegate. It reports to that
 * parent by window messages, and their order matters: the one that ends editing goes out before a
 * click is taken or the view scrolls.
 */
#include "controls/Tables.h"

#include <algorithm>

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>

#include "controls/Dialog.h"
#include "controls/Dpi.h"
#include "controls/Skin.h"

namespace {

class OwnerDrawDelegate : public QStyledItemDelegate {
public:
    OwnerDrawDelegate(QWidget& grid, CZvOwnerDrawList2::DrawCell drawCell)
        : QStyledItemDelegate(&grid), m_grid(grid), m_drawCell(std::move(drawCell))
    {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        // The base class paints the background and the selection first, and the callback draws on
        // top. Saving the painter around the callback keeps its pen and font out of the next cell.
        QStyledItemDelegate::paint(painter, option, index);
        painter->save();
        painter->setFont(option.font);
        painter->setPen(option.palette.color(QPalette::Text));
        RunHandler(m_grid, [&] { m_drawCell(*painter, index.row(), index.column(), option.rect); });
        painter->restore();
    }

private:
    QWidget& m_grid;
    CZvOwnerDrawList2::DrawCell m_drawCell;
};

}  // namespace

CZvTabCtrl2::CZvTabCtrl2(int id, QWidget* parent) : QTabBar(parent)
{
    setObjectName(QString::number(id));
    ApplySkin(*this);
    setExpanding(false);
    setDrawBase(false);
}

void CZvTabCtrl2::RemoveAll()
{
    // Removing tabs moves the current index, which would otherwise send currentChanged for tabs
    // that are about to go.
    const QSignalBlocker quiet(this);
    while (count() > 0)
        removeTab(count() - 1);
}

void CZvTabCtrl2::Add(std::wstring_view text)
{
    const QSignalBlocker quiet(this);
    // A tab bar reads a single & as the mark of a shortcut key, so "A&B" is stored as "A&&B" and
    // shows as A&B. The untouched text goes into the tab's data, where GetTabText reads it.
    setTabData(addTab(ToQString(text).replace("&", "&&")), ToQString(text));
}

void CZvTabCtrl2::TabIndex(int index)
{
    const QSignalBlocker quiet(this);
    setCurrentIndex(index);
}

std::wstring CZvTabCtrl2::GetTabText(int index) const
{
    return tabData(index).toString().toStdWString();
}

QSize CZvTabCtrl2::tabSizeHint(int index) const
{
    // The height is 0 until SetTabHeight is called. That call stores the value and lays nothing
    // out, so it belongs before the tabs are added.
    return {QTabBar::tabSizeHint(index).width(), m_tabHeight};
}

CZvTable2::CZvTable2(int id, QWidget* parent) : QTableWidget(parent)
{
    setObjectName(QString::number(id));
    ApplySkin(*this);
    SetColor(*this, QPalette::Base, ToQColor(CZVTCtrlConfig2::m_sclrSelectBack));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(NoEditTriggers);
    setTabKeyNavigation(false);
    setWordWrap(false);
    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setFixedHeight(ScaleYValue(24));
}

void CZvTable2::AddColumn(std::wstring_view title, int width)
{
    const int column = columnCount();
    setColumnCount(column + 1);
    setHorizontalHeaderItem(column, new QTableWidgetItem(ToQString(title)));
    setColumnWidth(column, width);
    // Stays in step with the column index, by which AddedWidth looks it up. A column made in
    // another way has no entry, and at() throws for it.
    m_addedWidths.push_back(width);
}

void CZvTable2::WidenColumnFor(int column, const QString& text)
{
    if (const int needed = WidthFor(text); needed > columnWidth(column))
        setColumnWidth(column, needed);
}

int CZvTable2::WidthFor(const QString& text) const
{
    return fontMetrics().horizontalAdvance(text) + ScaleXValue(10);
}

void CZvTable2::SetItemHeight(int height)
{
    verticalHeader()->setDefaultSectionSize(height);
}

int CZvTable2::GetCurSel() const
{
    // Asks the selection and not the current cell, as a table can have a current cell while no row
    // is selected.
    const QModelIndexList rows = selectionModel()->selectedRows();
    return rows.isEmpty() ? -1 : rows.front().row();
}

void CZvTable2::SetCurSel(int row)
{
    setCurrentCell(row, 0, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

void CStyleListCtrl2::SetColumnStyle(int column, Qt::Alignment alignment)
{
    m_alignments[column] = alignment;
}

void CStyleListCtrl2::SetRow(int row, const std::vector<std::wstring>& texts)
{
    for (int column = 0; column < std::ssize(texts); ++column) {
        // An existing cell keeps its alignment and background and takes just the new text. The row
        // itself must exist already, as nothing here adds one.
        if (QTableWidgetItem* cell = item(row, column)) {
            cell->setText(ToQString(texts[column]));
            continue;
        }
        auto* cell = new QTableWidgetItem(ToQString(texts[column]));
        const auto styled = m_alignments.find(column);
        cell->setTextAlignment(Qt::AlignVCenter | (styled == m_alignments.end() ? Qt::AlignHCenter : styled->second));
        setItem(row, column, cell);
    }
}

void CStyleListCtrl2::SetSpecialRow(const std::set<int>& rows)
{
    const QColor special = Blend(ToQColor(CZVTCtrlConfig2::m_sclrSelectBack), QColor(0xFF, 0xB0, 0x20), 0.22F);
    for (int row = 0; row < rowCount(); ++row) {
        for (int column = 0; column < columnCount(); ++column) {
            // Cells outside the set get an empty brush, which clears the marks of an earlier call.
            // Cells without an item are passed over, so rows have to be filled first.
            if (QTableWidgetItem* cell = item(row, column))
                cell->setBackground(rows.contains(row) ? QBrush(special) : QBrush());
        }
    }
}

void CStyleListCtrl2::FitColumns()
{
    m_neededWidths.assign(columnCount(), 0);
    for (int column = 0; column < columnCount(); ++column) {
        m_neededWidths[column] = AddedWidth(column);
        // Each cell must hold an item by now, since its text is measured here.
        for (int row = 0; row < rowCount(); ++row)
            m_neededWidths[column] = std::max(m_neededWidths[column], WidthFor(item(row, column)->text()));
    }
    ShareWidth();
}

void CStyleListCtrl2::ShareWidth()
{
    // Works on a copy: the needed widths stay as measured, so columns can grow again when the
    // table gets wider. Before the first FitColumns the list is empty and no width changes.
    std::vector<int> widths = m_neededWidths;
    int spare = viewport()->width();
    for (const int width : widths)
        spare -= width;
    // The first columns give back first, down to the width that they were added with.
    for (int column = 0; column < std::ssize(widths) && spare < 0; ++column) {
        // With a viewport of 300, needed widths of 120, 150 and 100 and added widths of 80, 100
        // and 100, spare starts at -70. The first column gives 40 and the second 30, which leaves
        // 80, 120 and 100.
        const int given = std::min(-spare, widths[column] - AddedWidth(column));
        widths[column] -= given;
        spare += given;
    }
    for (int column = 0; column < std::ssize(widths); ++column)
        setColumnWidth(column, widths[column]);
}

void CStyleListCtrl2::resizeEvent(QResizeEvent* event)
{
    CZvTable2::resizeEvent(event);
    if (event->size().width() != event->oldSize().width())
        ShareWidth();
}

CZvOwnerDrawList2::CZvOwnerDrawList2(int id, QWidget* parent, DrawCell drawCell) : CZvTable2(id, parent)
{
    setItemDelegate(new OwnerDrawDelegate(*this, std::move(drawCell)));
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
}

void CZvOwnerDrawList2::SetItemCount(int count)
{
    setRowCount(count);
    // Setting an unchanged count repaints nothing, although the parent may have other contents to
    // draw by now.
    viewport()->update();
}

void CZvOwnerDrawList2::GoToLastPage()
{
    scrollToBottom();
}

QRect CZvOwnerDrawList2::GetCellRect(int column, int row) const
{
    return visualRect(model()->index(row, column));
}

void CZvOwnerDrawList2::mousePressEvent(QMouseEvent* event)
{
    // Found before the parent is told to end editing, so that nothing its handler does can change
    // which cell was meant.
    const QModelIndex cell = indexAt(event->pos());
    Notify(WM_GRID_END_EDIT);
    if (event->button() != Qt::LeftButton || !cell.isValid())
        return;
    // Stored before the message goes out, so that GetClickedColumn and GetClickedRow already name
    // this cell in the parent's handler.
    m_clicked = {cell.column(), cell.row()};
    SetCurSel(cell.row());
    Notify(WM_GRID_CELL_CLICKED);
}

void CZvOwnerDrawList2::keyPressEvent(QKeyEvent* event)
{
    // Esc closes only the editor: reaching the window, it would cancel every page's changes.
    const bool fromEditor = viewport()->isAncestorOf(window()->focusWidget());
    const int key = event->key();
    // Keys that the editor leaves unhandled climb up to here. The closing keys stay accepted and
    // go no further; others are ignored, so they pass on to the parent instead of moving the
    // table's selection.
    if (fromEditor && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Escape))
        Notify(WM_GRID_END_EDIT);
    else if (fromEditor)
        event->ignore();
    else
        CZvTable2::keyPressEvent(event);
}

void CZvOwnerDrawList2::scrollContentsBy(int dx, int dy)
{
    // Sent before the view moves, while GetCellRect still gives the cell's old place.
    Notify(WM_GRID_END_EDIT);
    CZvTable2::scrollContentsBy(dx, dy);
}

void CZvOwnerDrawList2::Notify(unsigned message)
{
    SendWindowMessage(HandleOfWindow(parentWidget()), message, 1);
}

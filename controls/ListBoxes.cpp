/*
 * Text lists addressed by row: a plain one that can flow into columns, and one with check boxes
 * built on it. A row must exist before its text or check state is used, because the item's pointer
 * is followed at once.
 */
#include "controls/ListBoxes.h"

#include "controls/Dpi.h"
#include "controls/Skin.h"

CZvListBox2::CZvListBox2(QWidget* parent) : QListWidget(parent)
{
    setUniformItemSizes(true);
}

void CZvListBox2::SetColumnWidth(int width)
{
    setWrapping(true);
    // The columns are laid out afresh when the list changes size.
    setResizeMode(Adjust);
    setUniformItemSizes(false);
    setGridSize({width, fontMetrics().height() + ScaleYValue(4)});
}

void CZvListBox2::AddString(std::wstring_view text)
{
    addItem(QString());
    // The new line goes through SetText so that it can widen the columns too.
    SetText(count() - 1, text);
}

void CZvListBox2::SetText(int row, std::wstring_view text)
{
    item(row)->setText(ToQString(text));
    const int needed = fontMetrics().horizontalAdvance(item(row)->text()) + ScaleXValue(16);
    // The grid is valid only once SetColumnWidth has run. It grows but does not shrink: a line
    // that needs 130 turns columns of 100 into 130, and a shorter text later leaves them so.
    if (gridSize().isValid() && needed > gridSize().width())
        setGridSize({needed, gridSize().height()});
}

std::wstring CZvListBox2::GetText(int row) const
{
    return item(row)->text().toStdWString();
}

int CZvListBox2::GetCurSel() const
{
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? -1 : row(selected.front());
}

void CZvListBox2::SetCurSel(int row)
{
    // The list's own signals stay silent, so listeners hear of the user's choices and not of the
    // program's.
    const QSignalBlocker quiet(this);
    // Row -1 selects nothing, so clearing first is what leaves the list without a selection.
    clearSelection();
    setCurrentRow(row, QItemSelectionModel::ClearAndSelect);
}

CCheckListBoxEx::CCheckListBoxEx(QWidget* parent) : CZvListBox2(parent)
{
    SetColor(*this, QPalette::Base, ToQColor(CZVTCtrlConfig2::m_sclrSelectBack));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    viewport()->setAttribute(Qt::WA_Hover);
    // A click on the check box selects its row too.
    connect(this, &QListWidget::itemClicked, this, [this](QListWidgetItem* row) { setCurrentItem(row); });
}

void CCheckListBoxEx::AddRow(std::wstring_view text, int height)
{
    auto* row = new QListWidgetItem(ToQString(text), this);
    // The base class declares all rows equally high, so the heights given should be the same.
    row->setSizeHint({0, height});
    // An item shows a check box only once it has a check state.
    row->setCheckState(Qt::Unchecked);
}

bool CCheckListBoxEx::GetCheck(int row) const
{
    return item(row)->checkState() == Qt::Checked;
}

void CCheckListBoxEx::SetCheck(int row, bool checked)
{
    item(row)->setCheckState(checked ? Qt::Checked : Qt::Unchecked);
}

void CCheckListBoxEx::SetTextColors(COLORREF normal, COLORREF selected)
{
    SetColor(*this, QPalette::Text, ToQColor(normal));
    SetColor(*this, QPalette::HighlightedText, ToQColor(selected));
}

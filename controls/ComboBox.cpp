/*
 * Implements a drop-down list that tells a user's choice from a selection made by code. Both kinds
 * keep m_known up to date, but only Qt's activated signal, which user actions raise, leads to
 * selectionChanged or picked. Key presses set m_stepping for their duration, which holds picked
 * back.
 */
#include "controls/ComboBox.h"

#include <utility>

#include <QAbstractItemView>
#include <QScopedValueRollback>
#include <QStyledItemDelegate>
#include <QWheelEvent>

#include "controls/Dpi.h"
#include "controls/Skin.h"

namespace {

class EntryDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        return QStyledItemDelegate::sizeHint(option, index) + QSize(0, ScaleYValue(6));
    }
};

}  // namespace

CZvComboBox2::CZvComboBox2(QWidget* parent) : QComboBox(parent)
{
    setMaxVisibleItems(16);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QComboBox::activated, this, [this](int index) {
        // Qt also signals when the current entry is chosen again; the exchange then finds the same
        // index and only picked may follow.
        if (std::exchange(m_known, index) != index)
            emit selectionChanged();
        if (!m_stepping)
            emit picked();
    });
}

void CZvComboBox2::AddEntry(std::wstring_view text, int data)
{
    addItem(ToQString(text), data);
    // Qt selects the first entry added to an empty box, moving the index from -1 to 0, so m_known
    // has to follow.
    m_known = currentIndex();
}

bool CZvComboBox2::SelectData(int data)
{
    // A number that is not found gives -1, which also clears the selection.
    m_known = findData(data);
    setCurrentIndex(m_known);
    return m_known >= 0;
}

std::optional<int> CZvComboBox2::GetSelectedData() const
{
    return currentIndex() < 0 ? std::nullopt : std::optional(currentData().toInt());
}

bool CZvComboBox2::Covers(const QPoint& point) const
{
    // The open list is a window of its own, so its geometry is already in screen coordinates,
    // unlike the field's.
    const QWidget* list = view()->window();
    return rect().adjusted(0, 0, 1, 1).contains(mapFromGlobal(point)) ||
           (list->isVisible() && list->geometry().contains(point));
}

void CZvComboBox2::showPopup()
{
    // The list is only made when it is first needed.
    if (!dynamic_cast<EntryDelegate*>(itemDelegate())) {
        setItemDelegate(new EntryDelegate(this));
        ApplySkin(*this);
    }
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + ScaleXValue(16));
    QComboBox::showPopup();
}

void CZvComboBox2::keyPressEvent(QKeyEvent* event)
{
    const QScopedValueRollback stepping(m_stepping, true);
    QComboBox::keyPressEvent(event);
}

// A wheel that passes over a closed list must not change a setting.
void CZvComboBox2::wheelEvent(QWheelEvent* event)
{
    event->ignore();
}

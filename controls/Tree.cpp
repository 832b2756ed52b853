/*
 * Draws a list of groups and entries by hand and lets a listener refuse a change of its selection.
 * InsertItem and SetItemImage store a number and an image position in the item's data roles, which
 * GetItemData and drawRow read back. A left click and the arrow keys both go through SelectItem,
 * which asks with selChanging and reports with selChanged. The row height is copied into an item
 * as it is inserted, so SetItemHeight has to come first.
 */
#include "controls/Tree.h"

#include <span>

#include <QKeyEvent>
#include <QPainter>

#include "controls/Dpi.h"
#include "controls/Skin.h"

namespace {

constexpr int kDataRole = Qt::UserRole;
constexpr int kImageRole = Qt::UserRole + 1;

// Line drawings on a grid of 14 by 14.
constexpr QLineF kSliders[] = {{1, 3, 13, 3},    {1, 7, 13, 7},      {1, 11, 13, 11},
                               {4, 1.5, 4, 4.5}, {10, 5.5, 10, 8.5}, {6, 9.5, 6, 12.5}};
constexpr QLineF kChart[] = {{1, 1, 1, 13}, {1, 13, 13, 13}, {3.5, 9.5, 6.5, 5.5}, {6.5, 5.5, 9, 8}, {9, 8, 13, 2.5}};

constexpr struct {
    std::wstring_view group;
    std::wstring_view name;
    std::span<const QLineF> lines;
} kImages[] = {{L"弹出式窗口", L"系统", kSliders}, {L"弹出式窗口", L"行情", kChart}};

void DrawImage(QPainter& painter, const QRect& row, std::span<const QLineF> lines, const QColor& color)
{
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(row.left() + ScaleXValue(10), row.center().y() - ScaleYValue(6));
    painter.scale(GetDpiScaleX(), GetDpiScaleY());
    painter.setPen(QPen(color, 1.4, Qt::SolidLine, Qt::RoundCap));
    painter.drawLines(lines.data(), static_cast<int>(lines.size()));
}

}  // namespace

CCustomTreeCtrl2::CCustomTreeCtrl2(QWidget* parent) : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setFrameShape(NoFrame);
    setIndentation(0);
    setItemsExpandable(false);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SetColor(*this, QPalette::Base,
             Blend(ToQColor(CZVTCtrlConfig2::m_sclrBackGround), ToQColor(CZVTCtrlConfig2::m_sclrBorder2), 0.25F));
}

void CCustomTreeCtrl2::SetItemHeight(int height)
{
    m_itemHeight = height;
}

QTreeWidgetItem* CCustomTreeCtrl2::InsertItem(std::wstring_view text, int data, QTreeWidgetItem* parent)
{
    auto* item = new QTreeWidgetItem({ToQString(text)});
    item->setData(0, kDataRole, data);
    item->setSizeHint(0, {0, m_itemHeight});
    (parent ? parent : invisibleRootItem())->addChild(item);
    // The user can't expand anything here, so a group is opened as soon as it gets a child;
    // otherwise its entries would stay hidden.
    if (parent)
        parent->setExpanded(true);
    return item;
}

void CCustomTreeCtrl2::SetItemImage(QTreeWidgetItem* item, std::wstring_view group, std::wstring_view name)
{
    // What is stored is the position in kImages: 行情 of 弹出式窗口 gives 1. A pair that matches nothing
    // leaves the role as it was.
    for (unsigned i = 0; i < std::size(kImages); ++i) {
        if (kImages[i].group == group && kImages[i].name == name)
            item->setData(0, kImageRole, i);
    }
}

int CCustomTreeCtrl2::GetItemData(const QTreeWidgetItem* item)
{
    return item->data(0, kDataRole).toInt();
}

void CCustomTreeCtrl2::SelectItem(QTreeWidgetItem* item)
{
    if (!item || item == currentItem())
        return;
    bool allowed = true;
    // The slots write their refusal into this local variable, so they have to be connected
    // directly. With none connected the change goes ahead.
    emit selChanging(&allowed);
    if (allowed) {
        setCurrentItem(item);
        emit selChanged();
    }
}

void CCustomTreeCtrl2::drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QColor accent = palette().color(QPalette::Link);
    const bool selected = index == currentIndex();
    const bool isGroup = !index.parent().isValid();
    painter->save();
    if (selected) {
        painter->fillRect(option.rect, palette().window());
        painter->fillRect(option.rect.left(), option.rect.top(), ScaleXValue(3), option.rect.height(), accent);
    }
    QFont rowFont = font();
    rowFont.setBold(isGroup);
    painter->setFont(rowFont);
    painter->setPen(selected ? accent : palette().color(QPalette::Text));
    painter->drawText(option.rect.adjusted(ScaleXValue(32), 0, 0, 0), Qt::AlignVCenter, index.data().toString());
    // Position 0 is an image too, so the test is whether the role is set at all. DrawImage comes
    // last because it leaves the painter moved and scaled until restore().
    if (const QVariant image = index.data(kImageRole); image.isValid())
        DrawImage(*painter, option.rect, kImages[image.toUInt()].lines, accent);
    painter->restore();
}

void CCustomTreeCtrl2::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        SelectItem(itemAt(event->pos()));
}

void CCustomTreeCtrl2::keyPressEvent(QKeyEvent* event)
{
    // The first row has none above it and the last none below; SelectItem ignores the null it then
    // gets. Other keys go on to the parent widget.
    if (event->key() == Qt::Key_Up)
        SelectItem(itemAbove(currentItem()));
    else if (event->key() == Qt::Key_Down)
        SelectItem(itemBelow(currentItem()));
    else
        event->ignore();
}

#pragma once

#include <string_view>

#include <QTreeWidget>

// Groups with their entries, always expanded. A change of the selection can be refused.
class CCustomTreeCtrl2 : public QTreeWidget {
    Q_OBJECT

public:
    explicit CCustomTreeCtrl2(QWidget* parent);

    void SetItemHeight(int height);
    // A null parent makes a group.
    QTreeWidgetItem* InsertItem(std::wstring_view text, int data, QTreeWidgetItem* parent);
    // By the group and the name that the image has in the skin; an unknown one shows nothing.
    void SetItemImage(QTreeWidgetItem* item, std::wstring_view group, std::wstring_view name);
    static int GetItemData(const QTreeWidgetItem* item);

    // As a click does it, with both signals. setCurrentItem sends neither.
    void SelectItem(QTreeWidgetItem* item);

signals:
    void selChanging(bool* allowed);
    void selChanged();

protected:
    void drawRow(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent*) override {}
    void mouseReleaseEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override;

private:
    int m_itemHeight = 0;
};

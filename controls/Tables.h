// Controls that a dialog makes itself, as their shape is not known to its template.
#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <QTabBar>
#include <QTableWidget>

class CZvTabCtrl2 : public QTabBar {
public:
    CZvTabCtrl2(int id, QWidget* parent);

    // These three send no signal.
    void RemoveAll();
    void Add(std::wstring_view text);
    void TabIndex(int index);

    // Empty for a tab that does not exist.
    std::wstring GetTabText(int index) const;
    void SetTabHeight(int height) { m_tabHeight = height; }

protected:
    QSize tabSizeHint(int index) const override;

private:
    int m_tabHeight = 0;
};

// Rows of equal height under a header, selected as a whole and never edited by the table itself.
class CZvTable2 : public QTableWidget {
public:
    CZvTable2(int id, QWidget* parent);

    void AddColumn(std::wstring_view title, int width);
    // Only if it is too narrow for the text.
    void WidenColumnFor(int column, const QString& text);
    // What a column needs to show the text whole.
    int WidthFor(const QString& text) const;
    // What the column was added with.
    int AddedWidth(int column) const { return m_addedWidths.at(column); }
    void SetItemHeight(int height);

    // -1 is none.
    int GetCurSel() const;
    void SetCurSel(int row);

private:
    std::vector<int> m_addedWidths;
};

// A table of texts.
class CStyleListCtrl2 : public CZvTable2 {
public:
    using CZvTable2::CZvTable2;

    // Cells are centred unless this is called for their column before they are filled.
    void SetColumnStyle(int column, Qt::Alignment alignment);
    void SetRow(int row, const std::vector<std::wstring>& texts);
    // Makes these rows stand out, and no others.
    void SetSpecialRow(const std::set<int>& rows);
    // Gives each column the width that it was added with, or more where its cells need it, as far as the
    // others leave room for: every column stays in view, and a text that does not fit is cut short.
    void FitColumns();

protected:
    // Also when the scroll bar comes or goes.
    void resizeEvent(QResizeEvent* event) override;

private:
    void ShareWidth();

    std::map<int, Qt::Alignment> m_alignments;
    std::vector<int> m_neededWidths;  // by the cells when they were last fitted
};

// A table whose cells its parent draws and edits. It sends the parent WM_GRID_CELL_CLICKED after a click
// on a cell, and WM_GRID_END_EDIT whenever an editor over a cell has to close: before a click is taken,
// before it scrolls, and when Enter or Esc is pressed in the editor. Editors are children of its viewport.
class CZvOwnerDrawList2 : public CZvTable2 {
public:
    using DrawCell = std::function<void(QPainter& painter, int row, int column, const QRect& rect)>;

    CZvOwnerDrawList2(int id, QWidget* parent, DrawCell drawCell);

    void SetItemCount(int count);
    void GoToLastPage();
    // In the coordinates of the viewport.
    QRect GetCellRect(int column, int row) const;

    int GetClickedColumn() const { return m_clicked.x(); }
    int GetClickedRow() const { return m_clicked.y(); }

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override { mousePressEvent(event); }
    void mouseMoveEvent(QMouseEvent*) override {}
    void keyPressEvent(QKeyEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    void Notify(unsigned message);

    QPoint m_clicked = {-1, -1};
};

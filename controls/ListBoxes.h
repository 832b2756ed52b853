#pragma once

#include <string>
#include <string_view>

#include <QListWidget>

#include "platform/Types.h"

// Lines of plain text, of which at most one is selected.
class CZvListBox2 : public QListWidget {
public:
    explicit CZvListBox2(QWidget* parent);

    // Lays the lines out in columns that scroll sideways. A longer line widens them.
    void SetColumnWidth(int width);

    void AddString(std::wstring_view text);
    void SetText(int row, std::wstring_view text);
    std::wstring GetText(int row) const;

    // -1 is none.
    int GetCurSel() const;
    void SetCurSel(int row);

protected:
    // The user can move the selection, but not take it away.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent*) const override
    {
        return index.isValid() ? QItemSelectionModel::ClearAndSelect : QItemSelectionModel::NoUpdate;
    }
};

// A list with a check box in every row.
class CCheckListBoxEx : public CZvListBox2 {
public:
    explicit CCheckListBoxEx(QWidget* parent);

    void AddRow(std::wstring_view text, int height);
    bool GetCheck(int row) const;
    void SetCheck(int row, bool checked);
    void SetTextColors(COLORREF normal, COLORREF selected);
};

#pragma once

#include <optional>
#include <string_view>

#include <QComboBox>

// A drop-down list whose entries each stand for a number. It may have no selection.
class CZvComboBox2 : public QComboBox {
    Q_OBJECT

public:
    explicit CZvComboBox2(QWidget* parent);

    void AddEntry(std::wstring_view text, int data);
    // Selects nothing, and answers false, when no entry has that number.
    bool SelectData(int data);
    std::optional<int> GetSelectedData() const;

    // Whether a point on the screen is on the field or on its open list.
    bool Covers(const QPoint& point) const;

    void showPopup() override;

signals:
    // The user has chosen another entry than the one that was selected.
    void selectionChanged();
    // The user has picked an entry from the open list, rather than stepped to it with the keys.
    void picked();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    int m_known = -1;  // the selection before the user's choice
    bool m_stepping = false;
};

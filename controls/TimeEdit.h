#pragma once

#include <QTimeEdit>

// A time of day, shown as 9:05:00, that is typed as on a clock. A click selects the part under it; the digits
// typed then replace that part, and a part that can take no further digit hands on to the next, so that
// "14:30:15", "143015" and "9:5" all mean what they say. A separator moves on to the next part, unless the part
// before it has just handed on. The arrows step the selected part. Whatever moves to another part or steps one
// (Tab, the arrow keys, the wheel, the arrow buttons, a click) starts the next digit afresh.
class CZvTimeEdit2 : public QTimeEdit {
public:
    explicit CZvTimeEdit2(QWidget* parent);

    void stepBy(int steps) override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool focusNextPrevChild(bool next) override;

private:
    void Type(QChar typed);
    void TypeDigit(int digit);
    void SetPart(int index, int value);
    int CurrentPart() const;
    void SelectPart(int index);
    void Forget();

    int m_typed = -1;         // the digit typed so far into the selected part, or -1
    bool m_handedOn = false;  // the part before the selected one was left as it was full
};

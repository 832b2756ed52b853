#pragma once

#include <string>
#include <string_view>

#include <QBasicTimer>
#include <QLineEdit>

// What the user may enter. Texts that the program sets are not held to it.
enum EditStyle : unsigned {
    kEditBesideSpin = 1,
    kEditSigned = 4,    // a whole number with or without a minus
    kEditUnsigned = 8,  // a whole number
    kEditDigits = 16,   // the same
    kEditDecimal = 32,  // a number with or without a fraction

    kSpinSigned = kEditBesideSpin | kEditSigned,
    kSpinUnsigned = kEditBesideSpin | kEditUnsigned,
};

class CZvEdit2 : public QLineEdit {
    Q_OBJECT

public:
    // `digitsOnly` holds back typed characters, not pasted ones.
    explicit CZvEdit2(QWidget* parent, bool digitsOnly = false);

    void SetStyle(unsigned style);
    // How much the user may enter. A longer text that the program sets is not cut.
    void SetLimitText(int length);

    std::wstring GetText() const { return text().toStdWString(); }
    void SetText(std::wstring_view text);
    // The number at the start of the text, or 0.
    int GetInt() const;
    void SetInt(int value);

signals:
    void focusLost();
    // The up arrow key gives 1, the down arrow key -1.
    void arrowPressed(int steps);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    bool m_digitsOnly;
    int m_limit = maxLength();
};

// The two arrows at the right end of an edit. Up always raises the value.
class CZvSpin2 : public QWidget {
    Q_OBJECT

public:
    // Takes its width, three fifths of the height, out of the edit. With `setsText` it steps the whole
    // number in the edit itself.
    CZvSpin2(CZvEdit2& edit, bool setsText);

    void SetRange32(int minimum, int maximum);
    int Clamp(long long value) const;
    // Shows the nearest value within the range in the edit.
    void SetPos32(int value);

signals:
    void deltaPos(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void timerEvent(QTimerEvent* event) override;

private:
    void Step(int steps);

    CZvEdit2& m_edit;
    bool m_setsText;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_heldSteps = 0;  // of the arrow that is held down
    QBasicTimer m_repeat;
};

// For each change of a numeric edit: puts the nearest bound in place of a number outside the range. An
// empty text and a lone minus stay, as they are on the way to a number.
void ZVUI_LimitEditInput(CZvEdit2& edit, int minimum, int maximum);

int GetEditIntClamped(const CZvEdit2& edit, const CZvSpin2& spin);
double GetEditDouble(const CZvEdit2& edit);

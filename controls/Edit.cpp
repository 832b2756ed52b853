/*
 * Number entry with a pair of step arrows beside it. The arrow keys and the mouse both end in the
 * spin's Step, which can read the edit's number, move it, clamp it and write it back before it
 * reports the step. The edit filters characters by validator or by key, while the range belongs to
 * the spin, so typed text may lie outside it until something clamps it. A spin is built after its
 * edit has its geometry, and the edit must outlive it.
 */
#include "controls/Edit.h"

#include <algorithm>

#include <QKeyEvent>
#include <QPainter>
#include <QRegularExpressionValidator>

#include "ZelvoUtility/Numbers.h"
#include "controls/Skin.h"

using namespace Zelvo::Utility;

namespace {

constexpr int kFirstRepeatMs = 400;
constexpr int kNextRepeatMs = 60;

// The first match wins: decimal, then signed, then the unsigned styles. kSpinSigned is 1 | 4 = 5
// and gives the signed pattern, while kEditBesideSpin alone gives null, which means no
// restriction.
const char* PatternOf(unsigned style)
{
    if (style & kEditDecimal)
        return "[0-9]*\\.?[0-9]*";
    if (style & kEditSigned)
        return "-?[0-9]*";
    return style & (kEditUnsigned | kEditDigits) ? "[0-9]*" : nullptr;
}

}  // namespace

CZvEdit2::CZvEdit2(QWidget* parent, bool digitsOnly) : QLineEdit(parent), m_digitsOnly(digitsOnly) {}

void CZvEdit2::SetStyle(unsigned style)
{
    const char* pattern = PatternOf(style);
    // setValidator does not delete the validator that it replaces.
    delete validator();
    setValidator(pattern ? new QRegularExpressionValidator(QRegularExpression(pattern), this) : nullptr);
    // An input method would compose full-width digits.
    setAttribute(Qt::WA_InputMethodEnabled, !pattern);
}

void CZvEdit2::SetLimitText(int length)
{
    m_limit = length;
    setMaxLength(length);
}

void CZvEdit2::SetText(std::wstring_view text)
{
    const QString converted = ToQString(text);
    // QLineEdit cuts a text at its maximum length, so room is made first. With a limit of 6, a
    // text of 8 raises the maximum to 8, and a later text of 3 brings it back to 6.
    if (const int room = std::max(m_limit, static_cast<int>(converted.size())); room != maxLength())
        setMaxLength(room);
    setText(converted);
}

int CZvEdit2::GetInt() const
{
    return StringToInt(GetText());
}

void CZvEdit2::SetInt(int value)
{
    SetText(IntToString(value));
}

void CZvEdit2::keyPressEvent(QKeyEvent* event)
{
    // Keys without text give a null character, which is not printable and so passes the digit
    // filter below, as Backspace does.
    const QChar typed = event->text().isEmpty() ? QChar() : event->text().front();
    const bool isShortcut = event->modifiers() & Qt::ControlModifier;
    if (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)
        emit arrowPressed(event->key() == Qt::Key_Up ? 1 : -1);
    else if (!m_digitsOnly || isShortcut || !typed.isPrint() || (typed >= u'0' && typed <= u'9'))
        QLineEdit::keyPressEvent(event);
}

void CZvEdit2::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A popup such as the context menu borrows the focus, which does not count as leaving the
    // edit.
    if (event->reason() != Qt::PopupFocusReason)
        emit focusLost();
}

CZvSpin2::CZvSpin2(CZvEdit2& edit, bool setsText) : QWidget(edit.parentWidget()), m_edit(edit), m_setsText(setsText)
{
    // The two share the line between them.
    const int width = edit.height() * 12 / 20;
    // An edit 100 wide and 20 high gives up 12: it shrinks to 89, and the arrows start on its last
    // column, so both together still span 100.
    edit.resize(edit.width() - width + 1, edit.height());
    setGeometry(edit.geometry().right(), edit.y(), width, edit.height());
    stackUnder(&edit);
    connect(&edit, &CZvEdit2::arrowPressed, this, &CZvSpin2::Step);
}

void CZvSpin2::SetRange32(int minimum, int maximum)
{
    m_minimum = minimum;
    m_maximum = maximum;
}

int CZvSpin2::Clamp(long long value) const
{
    // The wide type lets Step go one past the largest int without overflow.
    return static_cast<int>(std::min<long long>(std::max<long long>(value, m_minimum), m_maximum));
}

void CZvSpin2::SetPos32(int value)
{
    m_edit.SetInt(Clamp(value));
}

void CZvSpin2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor base = palette().color(QPalette::Base);
    for (const int steps : {1, -1}) {
        // At a height of 20 the halves cover rows 1 to 9 and 10 to 18, which leaves rows 0 and 19
        // to the frame.
        const QRect half =
            steps > 0 ? rect().adjusted(0, 1, 0, -height() / 2) : rect().adjusted(0, height() / 2, 0, -1);
        painter.fillRect(half, steps == m_heldSteps ? palette().color(QPalette::Highlight) : base);
        DrawArrow(painter, half, steps > 0 ? Qt::UpArrow : Qt::DownArrow,
                  Blend(palette().color(QPalette::Text), base, 0.3F));
    }
    DrawFrame(painter, rect(), palette().color(QPalette::Mid));
}

void CZvSpin2::mousePressEvent(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_heldSteps = event->pos().y() < height() / 2 ? 1 : -1;
    m_repeat.start(kFirstRepeatMs, this);
    m_edit.setFocus();
    update();
    Step(m_heldSteps);
}

void CZvSpin2::mouseReleaseEvent(QMouseEvent*)
{
    // The event is not used, as timerEvent calls this with null.
    m_heldSteps = 0;
    m_repeat.stop();
    update();
}

void CZvSpin2::timerEvent(QTimerEvent*)
{
    // A box that came up meanwhile has taken the release of the button.
    if (!isActiveWindow())
        return mouseReleaseEvent(nullptr);
    // Restarting replaces the running timer, so the first tick turns the long delay into the short
    // one.
    m_repeat.start(kNextRepeatMs, this);
    Step(m_heldSteps);
}

void CZvSpin2::Step(int steps)
{
    // The edit's arrow keys arrive here even when the spin is disabled.
    if (!isEnabled())
        return;
    if (m_setsText)
        m_edit.SetInt(Clamp(static_cast<long long>(m_edit.GetInt()) + steps));
    // Sent at a bound too: at 100 of 100 a step up leaves the text at 100 and still reports 1.
    emit deltaPos(steps);
}

void ZVUI_LimitEditInput(CZvEdit2& edit, int minimum, int maximum)
{
    const int value = edit.GetInt();
    // SetInt changes the text again. A caller that runs on each change comes back here once more
    // with a value in range, and that ends it.
    if (!edit.text().isEmpty() && edit.text() != u'-' && (value < minimum || value > maximum))
        edit.SetInt(std::clamp(value, minimum, maximum));
}

int GetEditIntClamped(const CZvEdit2& edit, const CZvSpin2& spin)
{
    return spin.Clamp(edit.GetInt());
}

double GetEditDouble(const CZvEdit2& edit)
{
    return StringToDouble(edit.GetText());
}

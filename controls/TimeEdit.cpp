#include "controls/TimeEdit.h"

#include <algorithm>

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr QChar kSeparator = u':';
constexpr int kParts = 3;
constexpr int kLargest[kParts] = {23, 59, 59};

// The part of the shown text in which `position` lies.
int PartAt(const QString& text, int position)
{
    return std::min(static_cast<int>(text.left(position).count(kSeparator)), kParts - 1);
}

}  // namespace

CZvTimeEdit2::CZvTimeEdit2(QWidget* parent) : QTimeEdit(parent)
{
    setLocale(QLocale::c());
    setDisplayFormat("H:mm:ss");
    setWrapping(true);
    // An input method would compose full-width digits.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    lineEdit()->installEventFilter(this);
}

void CZvTimeEdit2::keyPressEvent(QKeyEvent* event)
{
    const QString text = event->text();
    const bool isShortcut = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!isShortcut && text.size() == 1 && text.front().isPrint())
        return Type(text.front());

    // Shift, which a ":" needs, leaves what is being typed as it is.
    const int part = CurrentPart();
    switch (event->key()) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete: Forget(); return SetPart(part, 0);
    case Qt::Key_Left: Forget(); return SelectPart(std::max(part - 1, 0));
    case Qt::Key_Right: Forget(); return SelectPart(std::min(part + 1, kParts - 1));
    case Qt::Key_Home: Forget(); return SelectPart(0);
    case Qt::Key_End: Forget(); return SelectPart(kParts - 1);
    case Qt::Key_Return:
    case Qt::Key_Enter: Forget(); break;
    default: break;
    }
    QTimeEdit::keyPressEvent(event);
}

void CZvTimeEdit2::focusInEvent(QFocusEvent* event)
{
    QTimeEdit::focusInEvent(event);
    Forget();
}

// The line edit would place a cursor or select a stretch of text, where the user means a part.
bool CZvTimeEdit2::eventFilter(QObject* watched, QEvent* event)
{
    const auto* mouse = dynamic_cast<const QMouseEvent*>(event);
    if (watched != lineEdit() || !mouse || !(mouse->buttons() & Qt::LeftButton))
        return QTimeEdit::eventFilter(watched, event);
    if (event->type() != QEvent::MouseMove) {
        setFocus(Qt::MouseFocusReason);
        Forget();
        SelectPart(PartAt(text(), lineEdit()->cursorPositionAt(mouse->position().toPoint())));
    }
    return true;
}

// Tab and Shift+Tab move between the parts before they leave the control.
bool CZvTimeEdit2::focusNextPrevChild(bool next)
{
    Forget();
    return QTimeEdit::focusNextPrevChild(next);
}

// The arrow keys, the wheel and the arrow buttons all step here.
void CZvTimeEdit2::stepBy(int steps)
{
    Forget();
    QTimeEdit::stepBy(steps);
}

void CZvTimeEdit2::Type(QChar typed)
{
    if (typed.isDigit())
        return TypeDigit(typed.digitValue());
    if (!typed.isPunct() && !typed.isSpace())
        return;
    // In "14:" the hour has handed on at its "4", and the ":" takes it no further.
    if (!std::exchange(m_handedOn, false))
        SelectPart(std::min(CurrentPart() + 1, kParts - 1));
    m_typed = -1;
}

void CZvTimeEdit2::TypeDigit(int digit)
{
    const int part = CurrentPart();
    const int largest = kLargest[part];
    bool full = false;
    if (m_typed >= 0 && m_typed * 10 + digit <= largest) {
        SetPart(part, m_typed * 10 + digit);
        full = true;
    } else {
        SetPart(part, digit);
        m_typed = digit;
        full = digit * 10 > largest;
    }
    if (!full)
        return;
    m_typed = -1;
    m_handedOn = part + 1 < kParts;
    SelectPart(std::min(part + 1, kParts - 1));
}

void CZvTimeEdit2::SetPart(int index, int value)
{
    const QTime shown = time();
    int parts[kParts] = {shown.hour(), shown.minute(), shown.second()};
    parts[index] = value;
    setTime(QTime(parts[0], parts[1], parts[2]));
    SelectPart(index);
}

int CZvTimeEdit2::CurrentPart() const
{
    return std::clamp(currentSectionIndex(), 0, kParts - 1);
}

void CZvTimeEdit2::SelectPart(int index)
{
    setCurrentSectionIndex(index);
    setSelectedSection(currentSection());
}

void CZvTimeEdit2::Forget()
{
    m_typed = -1;
    m_handedOn = false;
}

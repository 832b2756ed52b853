/*
 * Adapts Qt's check box, radio button and push buttons to the dialogs, which set states
 * themselves, handle Enter centrally and take their colours from the skin.
 */
#include "controls/Buttons.h"

#include <QButtonGroup>
#include <QKeyEvent>
#include <QPainter>

#include "controls/Skin.h"

void CZvButton2::nextCheckState()
{
    // Qt calls this on a click, not from setChecked, so a dialog can still set the state of a box
    // that does not toggle.
    if (m_toggles)
        QCheckBox::nextCheckState();
}

void CZvRadioButton2::SetCheck(bool checked)
{
    // An exclusive group refuses to clear its checked button, so exclusivity is lifted while
    // clearing. When checking it stays on, which clears the others. The button must already be in
    // a group.
    group()->setExclusive(checked);
    setChecked(checked);
    group()->setExclusive(true);
}

CZvImageButton2::CZvImageButton2(const QString& text, bool isDefault, QWidget* parent) : QPushButton(text, parent)
{
    setDefault(isDefault);
    if (isDefault) {
        const QColor accent = ToQColor(CZVTCtrlConfig2::m_sclrAccent);
        SetColor(*this, QPalette::Button, accent);
        SetColor(*this, QPalette::Mid, accent);
        SetColor(*this, QPalette::ButtonText, Qt::white);
    }
}

// Enter is left to the dialog, which does not take a key that is merely still held.
void CZvImageButton2::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        event->ignore();
    else
        QPushButton::keyPressEvent(event);
}

CSkinButton2::CSkinButton2(const QString& text, QWidget* parent)
    : QPushButton(text, parent), m_hoverFont(font()), m_pressedFont(font())
{
    setCursor(Qt::PointingHandCursor);
}

void CSkinButton2::SetFont(const QFont& normal, const QFont& hover, const QFont& pressed)
{
    setFont(normal);
    m_hoverFont = hover;
    m_pressedFont = pressed;
}

void CSkinButton2::SetTextColor(COLORREF color)
{
    // The colour is kept in the Link role because paintEvent reads its pen from there.
    SetColor(*this, QPalette::Link, ToQColor(color));
}

void CSkinButton2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // Pressed wins over hover, and keyboard focus looks the same as hover.
    painter.setFont(isDown() ? m_pressedFont : underMouse() || hasFocus() ? m_hoverFont : font());
    painter.setPen(palette().color(QPalette::Link));
    painter.drawText(rect(), Qt::AlignVCenter | Qt::TextSingleLine, text());
}

/*
 * Small display widgets in the skin's colours: a label that grows with its text, a titled frame,
 * and a tooltip that watches another widget's events. All three measure text with their current
 * font, so a label's font has to be set before it is placed.
 */
#include "controls/Labels.h"

#include <algorithm>

#include <QHelpEvent>
#include <QPainter>
#include <QScreen>

#include "controls/Dpi.h"
#include "controls/Skin.h"

CZvStatic2::CZvStatic2(const QString& text, QWidget* parent) : QLabel(parent)
{
    setTextFormat(Qt::PlainText);
    setText(text);
}

void CZvStatic2::Place(const QRect& place)
{
    // The requested rectangle is kept, not the grown one, so that SetText can place the label
    // again without drift and a shorter text shrinks it.
    m_place = place;
    const QFontMetrics metrics = fontMetrics();
    const int height = std::max(metrics.height(), place.height());
    // With a place 8 high at y 64 and a font 14 high, the label is 14 high and starts at 64 - 3 =
    // 61.
    setGeometry(place.x(), place.y() - (height - place.height()) / 2,
                std::max(metrics.horizontalAdvance(text()), place.width()), height);
}

void CZvStatic2::SetText(std::wstring_view text)
{
    setText(ToQString(text));
    Place(m_place);
}

void CZvStatic2::SetTextColor(COLORREF color)
{
    SetColor(*this, QPalette::WindowText, ToQColor(color));
}

CZvGroupBox2::CZvGroupBox2(const QString& title, QWidget* parent) : QWidget(parent)
{
    // The accessible name is also where paintEvent reads the title from.
    setAccessibleName(title);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void CZvGroupBox2::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int gap = ScaleXValue(4);
    const int line = fontMetrics().height();
    const QRect title(2 * gap, 0, fontMetrics().horizontalAdvance(accessibleName()) + 2 * gap, line);
    // The frame's top edge runs through the middle of the title line. The fill then breaks that
    // edge, and the text goes on top, so the order matters.
    DrawFrame(painter, rect().adjusted(0, line / 2, 0, 0), palette().color(QPalette::Mid));
    painter.fillRect(title, palette().window());
    painter.drawText(title, Qt::AlignCenter, accessibleName());
}

CZvToolTip::CZvToolTip(QWidget& tool, std::wstring_view text, int maxWidth)
    : QLabel(&tool, Qt::ToolTip), m_maxWidth(maxWidth)
{
    ApplySkin(*this);
    setPalette(SkinPalette());
    setFont(tool.font());
    setBackgroundRole(QPalette::Base);
    setFrameShape(StyledPanel);
    setMargin(ScaleXValue(6));
    setIndent(0);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setText(ToQString(text));
    // The tool is also the parent, so the tooltip is destroyed with it.
    tool.installEventFilter(this);
}

bool CZvToolTip::eventFilter(QObject*, QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::ToolTip && !text().isEmpty())
        ShowAt(static_cast<QHelpEvent*>(event)->globalPos());
    else if (type == QEvent::Leave || type == QEvent::Hide || type == QEvent::MouseButtonPress)
        hide();
    // True keeps Qt from handling the request itself, even when the text is empty. The events that
    // hide the tooltip still reach the tool.
    return type == QEvent::ToolTip;
}

void CZvToolTip::ShowAt(const QPoint& pointer)
{
    // The longest line plus margin and frame on both sides, up to the maximum, beyond which the
    // text wraps. A text of 200 with margin 6 and frame 1 needs 200 + 14 + 1 = 215.
    const int width = std::min(fontMetrics().size(0, text()).width() + 2 * (margin() + frameWidth()) + 1, m_maxWidth);
    const QRect room = parentWidget()->screen()->availableGeometry();
    setGeometry(std::min(pointer.x(), room.right() - width), pointer.y() + ScaleYValue(20), width,
                heightForWidth(width));
    show();
}

/*
 * Draws a frameless pop-up's caption and frame, and supplies the closing and dragging that a
 * system caption would give. The close box sends IDCLOSE through OnCommand, as closing the window
 * does. A press on the caption asks the platform to move the window; where that is declined,
 * m_grip carries the drag through the mouse events until release.
 */
#include "controls/CaptionDialog.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

#include "controls/DialogBuilder.h"
#include "controls/Dpi.h"
#include "controls/Skin.h"

namespace {

constexpr int kCaptionUnits = 16;
constexpr int kTitleIndent = 6;

class CloseBox : public QAbstractButton {
public:
    explicit CloseBox(QWidget* parent) : QAbstractButton(parent)
    {
        // The name is the id in digits, which is how Item, and so OnClicked, finds the box.
        setObjectName(QString::number(IDCLOSE));
        setAccessibleName(ToQString(L"关闭"));
        setFocusPolicy(Qt::NoFocus);
        // Hover events repaint the box when the mouse enters or leaves, so the fill chosen by
        // underMouse stays current.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        if (underMouse())
            painter.fillRect(rect(), QColor(0xC4, 0x3B, 0x32));
        const double arm = 4.5 * GetDpiScaleX();
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(ToQColor(CZVTCtrlConfig2::m_sclrCaptionText), 1.3));
        painter.translate(QRectF(rect()).center());
        painter.drawLine(QLineF(-arm, -arm, arm, arm));
        painter.drawLine(QLineF(-arm, arm, arm, -arm));
    }
};

}  // namespace

CCustomCaption2Dlg::CCustomCaption2Dlg(const DialogTemplate& layout, QWidget* parent)
    : CUnifyFontDlg2(layout, parent), m_closeBox(new CloseBox(this))
{
    setWindowFlag(Qt::FramelessWindowHint);
    // The box is not a row of the template, so AddControls has not connected it.
    OnClicked(IDCLOSE, [this] { OnCommand(IDCLOSE); });
}

QRect CCustomCaption2Dlg::CaptionRect() const
{
    // At 96 DPI, 16 units of 1.875 pixels make a caption 30 pixels high.
    return {0, 0, width(), ToPixels({.height = kCaptionUnits}).height()};
}

void CCustomCaption2Dlg::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QColor caption = ToQColor(CZVTCtrlConfig2::m_sclrCaptionBack);
    painter.fillRect(CaptionRect(), caption);
    DrawFrame(painter, rect(), caption);
    painter.setPen(ToQColor(CZVTCtrlConfig2::m_sclrCaptionText));
    painter.drawText(CaptionRect().adjusted(kTitleIndent, 0, -m_closeBox->width(), 0),
                     Qt::AlignVCenter | Qt::TextSingleLine, windowTitle());
}

void CCustomCaption2Dlg::resizeEvent(QResizeEvent*)
{
    const int side = CaptionRect().height();
    m_closeBox->setGeometry(width() - side, 0, side, side);
}

void CCustomCaption2Dlg::mousePressEvent(QMouseEvent* event)
{
    const bool onCaption = event->button() == Qt::LeftButton && CaptionRect().contains(event->pos());
    if (onCaption && !windowHandle()->startSystemMove())
        m_grip = event->pos();
}

void CCustomCaption2Dlg::mouseMoveEvent(QMouseEvent* event)
{
    // The grip is relative to the window's corner: held at (40, 10) with the cursor at (540, 310),
    // the window goes to (500, 300).
    if (m_grip)
        move(event->globalPosition().toPoint() - *m_grip);
}

void CCustomCaption2Dlg::mouseReleaseEvent(QMouseEvent*)
{
    m_grip.reset();
}

/*
 * Holds the skin's colours, font and check box size, and turns them into Qt's types for the
 * palette and the painting helpers. The table is shared, mutable state that SkinPalette reads on
 * each call, so a colour changed later reaches just the palettes built after it. ApplySkin sets
 * the style but no palette; the two are separate steps.
 */
#include "controls/Skin.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QWidget>

#include "controls/Dpi.h"
#include "controls/SkinStyle.h"

COLORREF CZVTCtrlConfig2::m_sclrBackGround = RGB(0xF3, 0xF5, 0xF8);
COLORREF CZVTCtrlConfig2::m_sclrPopDlgText = RGB(0x1F, 0x26, 0x30);
COLORREF CZVTCtrlConfig2::m_sclrEditBack = RGB(0xFF, 0xFF, 0xFF);
COLORREF CZVTCtrlConfig2::m_sclrBorder2 = RGB(0xC0, 0xC8, 0xD3);
COLORREF CZVTCtrlConfig2::m_sclrButtonText = RGB(0x1F, 0x26, 0x30);
COLORREF CZVTCtrlConfig2::m_sclrSelectBack = RGB(0xFF, 0xFF, 0xFF);
COLORREF CZVTCtrlConfig2::m_sclrSelectFocus = RGB(0xD6, 0xE8, 0xFA);
COLORREF CZVTCtrlConfig2::m_sclrAccent = RGB(0x00, 0x78, 0xD7);
COLORREF CZVTCtrlConfig2::m_sclrCaptionBack = RGB(0x27, 0x33, 0x46);
COLORREF CZVTCtrlConfig2::m_sclrCaptionText = RGB(0xFF, 0xFF, 0xFF);
LOGFONTW CZVTCtrlConfig2::m_hFontPopupDlg = {.lfHeight = 15, .lfWeight = FW_NORMAL, .lfFaceName = L"宋体"};
int CZVTCtrlConfig2::m_sizeCheckEx = 14;

QString ToQString(std::wstring_view text)
{
    return text.empty() ? QString() : QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size()));
}

QColor ToQColor(COLORREF color)
{
    // A COLORREF keeps red in the lowest byte: RGB(0x27, 0x33, 0x46) is 0x463327, and a shift by 8
    // yields the green 0x33.
    const auto byte = [color](unsigned shift) { return static_cast<int>(color >> shift & 0xFFU); };
    return {byte(0), byte(8), byte(16)};
}

QFont ToQFont(const LOGFONTW& font, double factor)
{
    constexpr double kLargestHeight = 200;
    QFont result(QStringList{ToQString(font.lfFaceName), "WenQuanYi Micro Hei", "Symbola"});
    // The sign of lfHeight is dropped and the result truncated: 15 at a factor of 1.5 is 22.5, so
    // 22 pixels. The lower bound serves a height of zero, which Qt would refuse.
    result.setPixelSize(static_cast<int>(std::clamp(std::abs(font.lfHeight * factor), 1.0, kLargestHeight)));
    result.setBold(font.lfWeight >= FW_BOLD);
    result.setItalic(font.lfItalic);
    result.setUnderline(font.lfUnderline);
    result.setStrikeOut(font.lfStrikeOut);
    return result;
}

QColor Blend(const QColor& from, const QColor& to, float share)
{
    // A share of 0 gives `from` and 1 gives `to`. Alpha is not carried over, so the result is
    // opaque.
    return QColor::fromRgbF(std::lerp(from.redF(), to.redF(), share), std::lerp(from.greenF(), to.greenF(), share),
                            std::lerp(from.blueF(), to.blueF(), share));
}

QPalette SkinPalette()
{
    using Skin = CZVTCtrlConfig2;
    const std::pair<QPalette::ColorRole, COLORREF> colors[] = {
        {QPalette::Window, Skin::m_sclrBackGround},     {QPalette::WindowText, Skin::m_sclrPopDlgText},
        {QPalette::Base, Skin::m_sclrEditBack},         {QPalette::Text, Skin::m_sclrPopDlgText},
        {QPalette::Button, Skin::m_sclrEditBack},       {QPalette::ButtonText, Skin::m_sclrButtonText},
        {QPalette::Highlight, Skin::m_sclrSelectFocus}, {QPalette::HighlightedText, Skin::m_sclrPopDlgText},
        {QPalette::Mid, Skin::m_sclrBorder2},           {QPalette::Link, Skin::m_sclrAccent},
    };
    const QColor background = ToQColor(Skin::m_sclrBackGround);
    QPalette palette;
    for (const auto& [role, color] : colors) {
        // This sets all three colour groups, so the disabled shade has to follow it. That shade
        // lies 55% of the way to the background: a text red of 31 against 243 becomes about 148.
        palette.setColor(role, ToQColor(color));
        palette.setColor(QPalette::Disabled, role, Blend(ToQColor(color), background, 0.55F));
    }
    palette.setColor(QPalette::Disabled, QPalette::Base, background);
    return palette;
}

void ApplySkin(QWidget& widget)
{
    // The application owns the style and deletes it. The QPointer then turns null, and a later
    // call makes a new style instead of using a dead one.
    static QPointer<QStyle> style;
    if (!style) {
        style = new SkinStyle;
        style->setParent(qApp);
    }
    // Qt does not pass a widget's style on to its children, so they are set one by one. Children
    // added after this call need another.
    QList<QWidget*> widgets = widget.findChildren<QWidget*>();
    widgets.prepend(&widget);
    for (QWidget* each : widgets) {
        if (each->style() != style)
            each->setStyle(style);
    }
}

void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color)
{
    QPalette palette = widget.palette();
    palette.setColor(QPalette::Active, role, color);
    palette.setColor(QPalette::Inactive, role, color);
    widget.setPalette(palette);
}

void DrawFrame(QPainter& painter, const QRect& rect, const QColor& color)
{
    painter.fillRect(rect.left(), rect.top(), rect.width(), 1, color);
    painter.fillRect(rect.left(), rect.bottom(), rect.width(), 1, color);
    painter.fillRect(rect.left(), rect.top(), 1, rect.height(), color);
    painter.fillRect(rect.right(), rect.top(), 1, rect.height(), color);
}

void DrawArrow(QPainter& painter, const QRect& rect, Qt::ArrowType direction, const QColor& color)
{
    // At scale 1 the triangle is 7 pixels wide and 4.2 high: half is 3.5 and tip 2.1. A negative
    // tip puts the point above the centre; a direction other than up is drawn as down.
    const double half = 3.5 * GetDpiScaleX();
    const double tip = (direction == Qt::UpArrow ? -0.6 : 0.6) * half;
    const QPointF centre = QRectF(rect).center();
    const QPointF corners[] = {centre + QPointF(-half, -tip), centre + QPointF(half, -tip), centre + QPointF(0, tip)};
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(corners, std::size(corners));
    painter.restore();
}

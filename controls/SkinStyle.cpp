/*
 * Paints a flat look on top of Qt's Fusion style. Qt calls the overrides with an option that
 * carries rectangle, state and palette; a switch picks the elements that the helpers paint, and
 * the rest goes on to Fusion. The helpers keep no state between calls and take what they need from
 * the option. Sizes from pixelMetric and rectangles from subControlRect decide where that painting
 * lands, so they have to change together with it.
 */
#include "controls/SkinStyle.h"

#include <QPainter>
#include <QStyleOption>

#include "controls/Dpi.h"
#include "controls/Skin.h"

namespace {

// Narrow, because the longest entries all but fill their lists.
constexpr int kDropArrowWidth = 11;

bool Has(const QStyleOption& option, QStyle::State state)
{
    return option.state.testAnyFlags(state);
}

QColor Color(const QStyleOption& option, QPalette::ColorRole role)
{
    // An enabled control gets the Active colours even in a window without the focus, so these do
    // not change when the window goes to the background.
    return option.palette.color(Has(option, QStyle::State_Enabled) ? QPalette::Active : QPalette::Disabled, role);
}

QColor BorderColor(const QStyleOption& option)
{
    const bool lively =
        Has(option, QStyle::State_Enabled) && Has(option, QStyle::State_HasFocus | QStyle::State_MouseOver);
    return Color(option, lively ? QPalette::Link : QPalette::Mid);
}

void DrawField(const QStyleOption& option, QPainter& painter)
{
    painter.fillRect(option.rect, Color(option, QPalette::Base));
    DrawFrame(painter, option.rect, BorderColor(option));
}

void DrawButton(const QStyleOption& option, QPainter& painter)
{
    // Pressed wins over hovered, as a button under the mouse can be both. A white button darkens
    // by 16% when pressed, from 255 to about 214.
    const float shade = Has(option, QStyle::State_Sunken) ? 0.16F : Has(option, QStyle::State_MouseOver) ? 0.06F : 0;
    painter.fillRect(option.rect, Blend(Color(option, QPalette::Button), Qt::black, shade));
    DrawFrame(painter, option.rect, BorderColor(option));
}

void DrawIndicator(const QStyleOption& option, QPainter& painter, bool round)
{
    const bool on = Has(option, QStyle::State_On);
    const QColor accent = Color(option, QPalette::Link);
    const QColor base = Color(option, QPalette::Base);
    // A pen of one pixel is centred on its path, so the inset by half a pixel makes it cover whole
    // pixels. For an indicator of 14 pixels the path runs from 0.5 to 13.5.
    const QRectF box = QRectF(option.rect).adjusted(0.5, 0.5, -0.5, -0.5);
    // Maps fractions of the box to points, so that the dot and the tick grow with the indicator.
    // In a box 13 wide, 0.2 lies 2.6 from the left.
    const auto at = [&](double x, double y) { return box.topLeft() + QPointF(x * box.width(), y * box.height()); };

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(on ? accent : Blend(BorderColor(option), Color(option, QPalette::Text), 0.2F));
    painter.setBrush(on && !round ? accent : base);
    if (round)
        painter.drawEllipse(box);
    else
        painter.drawRect(box);

    if (on && round) {
        painter.setBrush(accent);
        painter.drawEllipse(QRectF(at(0.27, 0.27), at(0.73, 0.73)));
    } else if (on) {
        const QPointF tick[] = {at(0.2, 0.52), at(0.42, 0.73), at(0.8, 0.28)};
        painter.setPen(QPen(base, box.width() / 7.5));
        painter.drawPolyline(tick, std::size(tick));
    }
    painter.restore();
}

void DrawKeyboardFocus(const QStyleOption& option, QPainter& painter)
{
    // Qt's own item drawing sets State_KeyboardFocusChange for a cell with the focus. Without the
    // test for State_Item a dotted frame would appear in tables, whose selected rows are
    // highlighted already.
    if (!Has(option, QStyle::State_KeyboardFocusChange) || Has(option, QStyle::State_Item))
        return;
    painter.save();
    painter.setPen(QPen(option.palette.color(QPalette::ButtonText), 1, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    // drawRect with a one-pixel pen covers one column and one row more than the rectangle's size,
    // so without this cut the frame would leave option.rect.
    painter.drawRect(option.rect.adjusted(0, 0, -1, -1));
    painter.restore();
}

void DrawRowBackground(const QStyleOptionViewItem& option, QPainter& painter)
{
    // Selection and hover come before the cell's own brush, so a row marked by SetSpecialRow loses
    // its tint while it is highlighted. With neither, nothing is painted and the view's background
    // shows.
    if (Has(option, QStyle::State_Enabled) && Has(option, QStyle::State_Selected | QStyle::State_MouseOver))
        painter.fillRect(option.rect, Color(option, QPalette::Highlight));
    else if (option.backgroundBrush != Qt::NoBrush)
        painter.fillRect(option.rect, option.backgroundBrush);
}

void DrawTab(const QStyleOption& option, QPainter& painter)
{
    const bool selected = Has(option, QStyle::State_Selected);
    // Leaves a gap of 2 pixels to the next tab and puts the lower border one pixel below the tab's
    // rectangle. A tab of 80 by 24 becomes 78 by 25, with that border in row 24, just past its
    // last row, 23.
    const QRect tab = option.rect.adjusted(0, 0, -2, 1);
    painter.fillRect(tab, Color(option, selected ? QPalette::Base : QPalette::Window));
    DrawFrame(painter, tab, Color(option, QPalette::Mid));
    if (selected)
        painter.fillRect(tab.left(), tab.top(), tab.width(), 2, Color(option, QPalette::Link));
}

void DrawHeaderCell(const QStyleOption& option, QPainter& painter)
{
    const QColor border = Color(option, QPalette::Mid);
    // The border colour fills the whole cell, and the second fill covers all but the last column
    // and row. This leaves one line between neighbours, where a full frame around both would
    // double it.
    painter.fillRect(option.rect, border);
    painter.fillRect(option.rect.adjusted(0, 0, -1, -1), Blend(Color(option, QPalette::Window), border, 0.2F));
}

}  // namespace

SkinStyle::SkinStyle() : QProxyStyle("Fusion") {}

void SkinStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                              const QWidget* widget) const
{
    switch (element) {
    case PE_IndicatorCheckBox:
    case PE_IndicatorItemViewItemCheck: return DrawIndicator(*option, *painter, false);
    case PE_IndicatorRadioButton: return DrawIndicator(*option, *painter, true);
    case PE_PanelButtonCommand: return DrawButton(*option, *painter);
    case PE_FrameFocusRect: return DrawKeyboardFocus(*option, *painter);
    case PE_FrameLineEdit: return DrawFrame(*painter, option->rect, BorderColor(*option));
    case PE_Frame: return DrawFrame(*painter, option->rect, Color(*option, QPalette::Mid));
    case PE_PanelItemViewItem:
        if (const auto* row = qstyleoption_cast<const QStyleOptionViewItem*>(option))
            DrawRowBackground(*row, *painter);
        return;
    default: return QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
}

void SkinStyle::drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                            const QWidget* widget) const
{
    switch (element) {
    case CE_TabBarTabShape: return DrawTab(*option, *painter);
    case CE_HeaderSection:
    case CE_HeaderEmptyArea: return DrawHeaderCell(*option, *painter);
    case CE_ComboBoxLabel:
        if (const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option)) {
            painter->setPen(Color(*option, QPalette::Text));
            painter->drawText(subControlRect(CC_ComboBox, combo, SC_ComboBoxEditField, widget), Qt::AlignVCenter,
                              combo->currentText);
        }
        return;
    default: return QProxyStyle::drawControl(element, option, painter, widget);
    }
}

void SkinStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                                   const QWidget* widget) const
{
    const auto rectOf = [&](SubControl part) { return subControlRect(control, option, part, widget); };
    const QColor ink = Blend(Color(*option, QPalette::Text), Color(*option, QPalette::Base), 0.3F);
    switch (control) {
    case CC_ComboBox:
        // The field fills the whole rectangle, so the arrow has to come after it.
        DrawField(*option, *painter);
        return DrawArrow(*painter, rectOf(SC_ComboBoxArrow), Qt::DownArrow, ink);
    case CC_SpinBox:
        DrawField(*option, *painter);
        DrawArrow(*painter, rectOf(SC_SpinBoxUp), Qt::UpArrow, ink);
        return DrawArrow(*painter, rectOf(SC_SpinBoxDown), Qt::DownArrow, ink);
    case CC_ScrollBar:
        painter->fillRect(option->rect, Color(*option, QPalette::Window));
        // Two pixels of the trough stay visible around the slider, so a bar 12 wide shows a slider
        // 8 wide.
        return painter->fillRect(rectOf(SC_ScrollBarSlider).adjusted(2, 2, -2, -2), Color(*option, QPalette::Mid));
    default: return QProxyStyle::drawComplexControl(control, option, painter, widget);
    }
}

QRect SkinStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                const QWidget* widget) const
{
    // In a box 100 pixels wide at scale 1 the arrow takes columns 88 to 98 and leaves column 99 to
    // the border. The pixel cut off above and below the text keeps an edit field there from
    // covering the frame.
    const int arrow = ScaleXValue(kDropArrowWidth);
    if (control == CC_ComboBox && part == SC_ComboBoxArrow)
        return option->rect.adjusted(option->rect.width() - arrow - 1, 0, -1, 0);
    if (control == CC_ComboBox && part == SC_ComboBoxEditField)
        return option->rect.adjusted(ScaleXValue(3), 1, -arrow, -1);
    return QProxyStyle::subControlRect(control, option, part, widget);
}

int SkinStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    switch (metric) {
    // Width and height both use the horizontal scale, so indicators stay square even if the two
    // scales differ.
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: return ScaleXValue(CZVTCtrlConfig2::m_sizeCheckEx);
    case PM_CheckBoxLabelSpacing:
    case PM_RadioButtonLabelSpacing: return ScaleXValue(4);
    case PM_ScrollBarExtent: return ScaleXValue(12);
    // Matches the single pixel that DrawFrame paints, so contents start just inside the line.
    case PM_DefaultFrameWidth: return 1;
    default: return QProxyStyle::pixelMetric(metric, option, widget);
    }
}

int SkinStyle::styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                         QStyleHintReturn* result) const
{
    switch (hint) {
    case SH_ComboBox_Popup:  // a list below the field, not a menu over it
    case SH_EtchDisabledText: return 0;
    // The hint travels as an int that holds the colour's bits. It comes from the skin table, so a
    // palette set on one widget does not alter its grid lines.
    case SH_Table_GridLineColor:
        return static_cast<int>(
            Blend(ToQColor(CZVTCtrlConfig2::m_sclrBorder2), ToQColor(CZVTCtrlConfig2::m_sclrSelectBack), 0.5F).rgb());
    default: return QProxyStyle::styleHint(hint, option, widget, result);
    }
}

// The skin table in Qt's terms.
#pragma once

#include <string_view>

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QString>

#include "ZelvoControls/SkinTable.h"

class QPainter;
class QWidget;

QString ToQString(std::wstring_view text);
QColor ToQColor(COLORREF color);

// Scales the font's height by `factor`. An absent face falls back to the installed Chinese font.
QFont ToQFont(const LOGFONTW& font, double factor);

// The colour that lies `share` of the way from `from` to `to`.
QColor Blend(const QColor& from, const QColor& to, float share);

QPalette SkinPalette();

// Has the widget and all that it holds drawn in our style. The application's own style is the host's
// business and stays as it is.
void ApplySkin(QWidget& widget);

// Sets one colour of the widget for as long as it is enabled.
void SetColor(QWidget& widget, QPalette::ColorRole role, const QColor& color);

// A line of one pixel just inside the rectangle.
void DrawFrame(QPainter& painter, const QRect& rect, const QColor& color);

// A small triangle in the middle of the rectangle.
void DrawArrow(QPainter& painter, const QRect& rect, Qt::ArrowType direction, const QColor& color);

/*
 * Reads the primary screen's DPI once, on first use, and scales sizes by the stored factors.
 */
#include "controls/Dpi.h"

#include <atomic>
#include <cmath>

#include <QGuiApplication>
#include <QScreen>

#include "ZelvoUtility/Numbers.h"

using Zelvo::Utility::SaturateToInt;

namespace {

constexpr double kBaseDpi = 96.0;

std::atomic<bool> known = false;
std::atomic<double> factorX = 1.0;
std::atomic<double> factorY = 1.0;

}  // namespace

void InitDpiScale()
{
    if (known)
        return;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // The DPI is rounded to a whole number first, so 143.9 counts as 144 and gives exactly
        // 1.5.
        factorX = std::round(screen->logicalDotsPerInchX()) / kBaseDpi;
        factorY = std::round(screen->logicalDotsPerInchY()) / kBaseDpi;
        // Set last, so a thread that sees it true also sees both factors.
        known = true;
    }
}

double GetDpiScaleX()
{
    InitDpiScale();
    return factorX;
}

double GetDpiScaleY()
{
    InitDpiScale();
    return factorY;
}

int ScaleXValue(int value)
{
    return SaturateToInt(value * GetDpiScaleX());
}

int ScaleYValue(int value)
{
    return SaturateToInt(value * GetDpiScaleY());
}

int* ScaleX(int* value)
{
    *value = ScaleXValue(*value);
    return value;
}

int* ScaleY(int* value)
{
    *value = ScaleYValue(*value);
    return value;
}

int ScaleXRounded(int value)
{
    // At 1.25, a value of 3 gives 3.75 and so 4, where ScaleXValue gives 3.
    return SaturateToInt(std::round(value * GetDpiScaleX()));
}

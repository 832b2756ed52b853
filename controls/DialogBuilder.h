#pragma once

#include <QRect>

#include "controls/DialogTemplate.h"

class QWidget;

QRect ToPixels(const DialogRect& rect);

// Makes the controls as children of `dialog`. The object name of each is its id.
void BuildControls(QWidget& dialog, std::span<const ControlTemplate> controls);

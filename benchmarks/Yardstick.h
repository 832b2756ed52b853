// What the plug-in's window is measured with and against.
#pragma once

#include <functional>

class QWidget;

// Chooses the offscreen platform unless another one is asked for.
void PrepareQt();

// Calls `open`, which runs a modal window. Once that is painted it calls `then` and closes the window.
// Returns the seconds up to the end of that first paint.
double RunUntilPainted(const std::function<void()>& open, const std::function<void(QWidget&)>& then = {});

// Of the size and the font of the settings window, with 40 stock controls.
void RunPlainDialog();

long PeakResidentKilobytes();

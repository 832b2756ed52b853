// Sizes are written for 96 DPI and scaled by the screen's factor. Any thread may call.
#pragma once

// Reads the screen's logical DPI, unless that is done. The others call it; while there is no screen the
// factors are 1.
void InitDpiScale();

double GetDpiScaleX();
double GetDpiScaleY();

// These four drop the fraction.
int ScaleXValue(int value);
int ScaleYValue(int value);
int* ScaleX(int* value);
int* ScaleY(int* value);

int ScaleXRounded(int value);

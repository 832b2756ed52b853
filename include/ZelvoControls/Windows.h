// How the host and the plug-in name the windows of the process: by a handle, a small number from a table in
// libZelvoControls.so, so that it fits a JSON integer.
#pragma once

#include "platform/Types.h"

class QWidget;

// The handle of a widget, given at the first call and never used for another; 0 for null. The host passes
// that of its main window as UIFrameI::GetMainWnd and as the payload of kMsgMainWindow. Both functions are
// for the user-interface thread.
HWND HandleOfWindow(QWidget* window);
// Null once the widget is destroyed.
QWidget* WindowFromHandle(HWND handle);

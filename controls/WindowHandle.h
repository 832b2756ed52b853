// Windows by number, and the numbered messages that they send each other.
#pragma once

#include "ZelvoControls/Windows.h"

class QEvent;

// Each is a Qt event of that very number.
enum WindowMessageId : unsigned {
    WM_QUEUED_BUS_MESSAGE = 40001,  // wParam: the pool, lParam: the key of the item
    WM_GRID_CELL_CLICKED = 40121,   // wParam: 1
    WM_GRID_END_EDIT = 40122,
    WM_RELAYED_CLICK = 40123,  // wParam: the point on the screen, packed
    WM_DIALOG_PROBE = 40311,   // the row editor answers it with 1
};

struct WindowMessage {
    unsigned id = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    LRESULT result = 0;
};

// Waits for the result, which is 0 when there is no such window. For the user-interface thread.
LRESULT SendWindowMessage(HWND handle, unsigned id, WPARAM wParam = 0, LPARAM lParam = 0);

// Any thread may call. The message is dropped when the window is gone before it arrives.
void PostWindowMessage(HWND handle, unsigned id, WPARAM wParam = 0, LPARAM lParam = 0);

// Null for an event that carries none.
WindowMessage* GetWindowMessage(QEvent& event);

// x in the low word and y in the high one. Both are signed, for screens left of and above the main one.
constexpr WPARAM PackPoint(POINT point)
{
    return WPARAM{static_cast<std::uint16_t>(point.x)} | WPARAM{static_cast<std::uint16_t>(point.y)} << 16U;
}

constexpr POINT UnpackPoint(WPARAM packed)
{
    return {static_cast<std::int16_t>(packed), static_cast<std::int16_t>(packed >> 16U)};
}

// The plain types in which the host and its components talk about windows, colours and fonts. They are
// those of no operating system: a window is a number from the table of libZelvoControls.so.
#pragma once

#include <cstdint>

// A window, as a small number from the control library's table; 0 is none.
using HWND = std::int32_t;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

// 0x00BBGGRR.
using COLORREF = std::uint32_t;

constexpr COLORREF RGB(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return COLORREF{red} | COLORREF{green} << 8U | COLORREF{blue} << 16U;
}

struct POINT {
    int x = 0;
    int y = 0;
};

// An input message that the host is about to dispatch.
struct MSG {
    HWND hwnd = 0;
    unsigned message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    POINT pt;  // on the screen
};

inline constexpr unsigned WM_LBUTTONDOWN = 0x0201;
inline constexpr unsigned WM_RBUTTONDOWN = 0x0204;

inline constexpr int FW_NORMAL = 400;
inline constexpr int FW_BOLD = 700;

struct LOGFONTW {
    int lfHeight = 0;  // in pixels; the sign is ignored
    int lfWeight = 0;
    std::uint8_t lfItalic = 0;
    std::uint8_t lfUnderline = 0;
    std::uint8_t lfStrikeOut = 0;
    std::uint8_t lfCharSet = 0;
    std::uint8_t lfPitchAndFamily = 0;
    wchar_t lfFaceName[32] = {};
};

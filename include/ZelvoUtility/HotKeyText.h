// Hotkeys as they are stored (a modifier mask and a virtual-key code) and as they are shown.
#pragma once

#include <string>

namespace Zelvo::Utility {

inline constexpr unsigned MOD_ALT = 1;
inline constexpr unsigned MOD_CONTROL = 2;
inline constexpr unsigned MOD_SHIFT = 4;

// The codes of letters and top-row digits are those of their ASCII characters.
enum VirtualKey : unsigned {
    VK_BACK = 0x08,
    VK_TAB = 0x09,
    VK_RETURN = 0x0D,
    VK_SHIFT = 0x10,
    VK_CONTROL = 0x11,
    VK_MENU = 0x12,
    VK_ESCAPE = 0x1B,
    VK_SPACE = 0x20,
    VK_PRIOR = 0x21,
    VK_NEXT = 0x22,
    VK_END = 0x23,
    VK_HOME = 0x24,
    VK_LEFT = 0x25,
    VK_UP = 0x26,
    VK_RIGHT = 0x27,
    VK_DOWN = 0x28,
    VK_INSERT = 0x2D,
    VK_DELETE = 0x2E,
    VK_NUMPAD0 = 0x60,
    VK_NUMPAD9 = 0x69,
    VK_MULTIPLY = 0x6A,
    VK_ADD = 0x6B,
    VK_SUBTRACT = 0x6D,
    VK_DECIMAL = 0x6E,
    VK_DIVIDE = 0x6F,
    VK_F1 = 0x70,
    VK_F5 = 0x74,
    VK_F6 = 0x75,
    VK_F12 = 0x7B,
    VK_NUMLOCK = 0x90,
    VK_SEMICOLON = 0xBA,
    VK_EQUALS = 0xBB,
    VK_COMMA = 0xBC,
    VK_MINUS = 0xBD,
    VK_PERIOD = 0xBE,
    VK_SLASH = 0xBF,
    VK_GRAVE = 0xC0,
    VK_LEFT_BRACKET = 0xDB,
    VK_BACKSLASH = 0xDC,
    VK_RIGHT_BRACKET = 0xDD,
    VK_APOSTROPHE = 0xDE,
};

// As "Alt+Ctrl+F5". Empty, modifiers and all, for a key that cannot be a hotkey.
std::wstring FormatHotKeyText(unsigned modifiers, unsigned key);

}  // namespace Zelvo::Utility

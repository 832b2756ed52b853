/*
 * Translates Qt's keyboard state and key events into Windows modifier bits and virtual-key codes.
 * GetVirtualKey tries named keys, the keypad, function keys, letters, the position in the top row
 * and at last the character; the first match wins, so the order of the steps is part of the
 * result.
 */
#include "controls/KeyState.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include "ZelvoUtility/HotKeyText.h"
#include "ZelvoUtility/Lookup.h"

using namespace Zelvo::Utility;

namespace {

using KeyRow = std::pair<int, unsigned>;

// Looked up only for keypad events, since the main block sends the same Qt keys: an asterisk is
// VK_MULTIPLY here but '8' there.
constexpr KeyRow kKeypadKeys[] = {
    {Qt::Key_Asterisk, VK_MULTIPLY}, {Qt::Key_Plus, VK_ADD},      {Qt::Key_Minus, VK_SUBTRACT},
    {Qt::Key_Period, VK_DECIMAL},    {Qt::Key_Comma, VK_DECIMAL}, {Qt::Key_Slash, VK_DIVIDE},
};

// Some layouts report Alt as Meta while Shift is down.
constexpr KeyRow kNamedKeys[] = {
    {Qt::Key_Shift, VK_SHIFT},   {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},
    {Qt::Key_AltGr, VK_MENU},    {Qt::Key_Meta, VK_MENU},       {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Return, VK_RETURN}, {Qt::Key_Enter, VK_RETURN},    {Qt::Key_Tab, VK_TAB},
    {Qt::Key_Backtab, VK_TAB},   {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Space, VK_SPACE},
    {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},   {Qt::Key_End, VK_END},
    {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},       {Qt::Key_Up, VK_UP},
    {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},       {Qt::Key_Insert, VK_INSERT},
    {Qt::Key_Delete, VK_DELETE}, {Qt::Key_NumLock, VK_NUMLOCK},
};

// The two characters of each key on the American layout, which Chinese keyboards have too.
constexpr std::pair<std::string_view, unsigned> kCharacterKeys[] = {
    {"1!", '1'},
    {"2@", '2'},
    {"3#", '3'},
    {"4$", '4'},
    {"5%", '5'},
    {"6^", '6'},
    {"7&", '7'},
    {"8*", '8'},
    {"9(", '9'},
    {"0)", '0'},
    {";:", VK_SEMICOLON},
    {"=+", VK_EQUALS},
    {",<", VK_COMMA},
    {"-_", VK_MINUS},
    {".>", VK_PERIOD},
    {"/?", VK_SLASH},
    {"`~", VK_GRAVE},
    {"[{", VK_LEFT_BRACKET},
    {"\\|", VK_BACKSLASH},
    {"]}", VK_RIGHT_BRACKET},
    {"'\"", VK_APOSTROPHE},
};

// X11 and Wayland number the keys 1 to 0 from here, whatever the layout prints on them.
constexpr unsigned kScanCodeOfOne = 10;
constexpr std::string_view kTopRow = "1234567890";

}  // namespace

unsigned GetHeldModifiers()
{
    // This is the state as of the events that Qt has handled, not a fresh query of the keyboard.
    const Qt::KeyboardModifiers held = QGuiApplication::keyboardModifiers();
    return (held & Qt::AltModifier ? MOD_ALT : 0) | (held & Qt::ControlModifier ? MOD_CONTROL : 0) |
           (held & Qt::ShiftModifier ? MOD_SHIFT : 0);
}

std::wstring GetCurrentHotKeyText(unsigned key)
{
    return FormatHotKeyText(GetHeldModifiers(), key);
}

unsigned GetVirtualKey(const QKeyEvent& event)
{
    const int key = event.key();
    // Before the keypad test, so that Enter and the arrows on the keypad get the same codes as
    // their twins.
    if (const unsigned named = Lookup(kNamedKeys, key))
        return named;
    // The search ends here for the keypad: its 5 becomes VK_NUMPAD0 + 5, not '5'.
    if (event.modifiers() & Qt::KeypadModifier)
        return key >= Qt::Key_0 && key <= Qt::Key_9 ? VK_NUMPAD0 + (key - Qt::Key_0) : Lookup(kKeypadKeys, key);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F12)
        return VK_F1 + (key - Qt::Key_F1);
    // Qt's letter keys have the values of the capitals 'A' to 'Z', which are the virtual-key codes
    // as well.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return key;
    // Scan code 10 gives '1' and 19 gives '0'. A code below 10 wraps round to a huge unsigned
    // number and fails the test. This comes before the characters because a French layout gives
    // '&' on the first key, which the table would take for '7'.
    if (const unsigned position = event.nativeScanCode() - kScanCodeOfOne; position < kTopRow.size())
        return kTopRow[position];
    // Shift with the semicolon key arrives as a colon, so both characters lead to one code.
    for (const auto& [characters, code] : kCharacterKeys) {
        if (key == characters[0] || key == characters[1])
            return code;
    }
    return 0;
}

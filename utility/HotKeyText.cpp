#include "ZelvoUtility/HotKeyText.h"

#include "ZelvoUtility/Lookup.h"
#include "ZelvoUtility/Text.h"

namespace Zelvo::Utility {
namespace {

constexpr std::pair<unsigned, std::wstring_view> kModifierNames[] = {
    {MOD_ALT, L"Alt+"}, {MOD_CONTROL, L"Ctrl+"}, {MOD_SHIFT, L"Shift+"}};

constexpr std::pair<unsigned, std::wstring_view> kKeyNames[] = {
    {VK_RETURN, L"回车"},      {VK_PRIOR, L"Page Up"},     {VK_NEXT, L"Page Down"},   {VK_END, L"End"},
    {VK_HOME, L"Home"},        {VK_LEFT, L"向左键"},       {VK_UP, L"向上键"},        {VK_RIGHT, L"向右键"},
    {VK_DOWN, L"向下键"},      {VK_INSERT, L"Insert"},     {VK_DELETE, L"Del"},       {VK_MULTIPLY, L"小键盘 *"},
    {VK_ADD, L"小键盘 +"},     {VK_SUBTRACT, L"小键盘 -"}, {VK_DECIMAL, L"小键盘 ."}, {VK_DIVIDE, L"小键盘 /"},
    {VK_NUMLOCK, L"Num Lock"}, {VK_SEMICOLON, L";"},       {VK_EQUALS, L"="},         {VK_COMMA, L","},
    {VK_MINUS, L"-"},          {VK_PERIOD, L"."},          {VK_SLASH, L"/"},          {VK_LEFT_BRACKET, L"["},
    {VK_BACKSLASH, L"\\"},     {VK_RIGHT_BRACKET, L"]"},   {VK_APOSTROPHE, L"'"},
};

std::wstring KeyName(unsigned key)
{
    if (key >= VK_F1 && key <= VK_F12)
        return FormatString(L"F%d", key - VK_F1 + 1);
    if ((key >= 'A' && key <= 'Z') || (key >= '0' && key <= '9'))
        return FormatString(L"%c", key);
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        return FormatString(L"小键盘 %d", key - VK_NUMPAD0);
    return std::wstring(Lookup(kKeyNames, key));
}

}  // namespace

std::wstring FormatHotKeyText(unsigned modifiers, unsigned key)
{
    const std::wstring name = KeyName(key);
    if (name.empty())
        return {};
    std::wstring text;
    for (const auto& [bit, prefix] : kModifierNames) {
        if (modifiers & bit)
            text += prefix;
    }
    return text + name;
}

}  // namespace Zelvo::Utility

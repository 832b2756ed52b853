/*
 * Turns the theme's maps of texts into colours and fonts. FindItem fetches an item's map, the
 * attribute readers interpret single texts, and the two parsers combine them into a COLORREF or
 * LOGFONTW. GetThemeColor and GetThemeFont join lookup and parsing, and write their output just
 * when an item was found.
 */
#include "kernel/Theme.h"

#include <cwchar>

#include "ZelvoUtility/Numbers.h"
#include "ZelvoUtility/Text.h"
#include "kernel/Getters.h"

namespace Zelvo::Kernel {
namespace {

using namespace Utility;
using Interface::StringMap;

constexpr int kHeightOfUnsizedFont = 80;
constexpr std::uint8_t kDefaultCharset = 1;
constexpr std::uint8_t kSwissFamily = 0x20;

// Null for an item without attributes too.
std::shared_ptr<const StringMap> FindItem(const std::wstring& kind, const std::wstring& name)
{
    const auto theme = GetThemeSvc();
    // An empty name is not looked up at all.
    auto item = theme && !name.empty() ? theme->GetThemeItem(kind, name, {}) : nullptr;
    return item && !item->empty() ? item : nullptr;
}

}  // namespace

std::wstring GetAttribute(const StringMap& attributes, const std::wstring& name)
{
    const auto found = attributes.find(name);
    return found == attributes.end() ? std::wstring() : found->second;
}

int GetAttributeInt(const StringMap& attributes, const std::wstring& name)
{
    return StringToInt(GetAttribute(attributes, name));
}

bool GetAttributeBool(const StringMap& attributes, const std::wstring& name)
{
    // Case does not matter, but "1" or "yes" reads as false.
    return ToUpperAscii(GetAttribute(attributes, name)) == L"TRUE";
}

COLORREF ParseColorAttribute(const StringMap& attributes, const std::wstring& name)
{
    const std::wstring text = ToUpperAscii(GetAttribute(attributes, name));
    // The upper-casing above lets "0x" match too. Eight characters are the prefix and six digits,
    // so the substr calls below stay in range.
    if (!text.starts_with(L"0X") || text.size() < 8)
        return static_cast<COLORREF>(StringToInt(text));
    const auto byteAt = [&](std::size_t position) {
        return static_cast<std::uint8_t>(std::wcstoul(text.substr(position, 2).c_str(), nullptr, 16));
    };
    // The text has red first, the COLORREF has it lowest: "0xFF8000" becomes 0x000080FF.
    return RGB(byteAt(2), byteAt(4), byteAt(6));
}

LOGFONTW ParseFontAttributes(const StringMap& attributes)
{
    const int height = GetAttributeInt(attributes, L"大小");
    LOGFONTW font = {
        .lfHeight = height == 0 ? kHeightOfUnsizedFont : height,
        .lfWeight = GetAttributeBool(attributes, L"加粗") ? FW_BOLD : FW_NORMAL,
        .lfItalic = GetAttributeBool(attributes, L"斜体"),
        .lfUnderline = GetAttributeBool(attributes, L"下划线"),
        .lfStrikeOut = GetAttributeBool(attributes, L"删除线"),
        .lfCharSet = kDefaultCharset,
        .lfPitchAndFamily = kSwissFamily,
    };
    const std::wstring face = GetAttribute(attributes, L"字体");
    // The field holds 32 characters with the terminator, so a longer name is cut to 31.
    CopyWideStringBounded(font.lfFaceName, face.empty() ? L"Arial" : face.c_str());
    return font;
}

bool GetThemeColor(COLORREF* color, const std::wstring& name)
{
    const auto item = FindItem(L"Color", name);
    if (item)
        *color = ParseColorAttribute(*item, L"Color");
    return item != nullptr;
}

bool GetThemeFont(LOGFONTW* font, const std::wstring& name)
{
    const auto item = FindItem(L"Font", name);
    if (item)
        *font = ParseFontAttributes(*item);
    return item != nullptr;
}

LOGFONTW GetCommonTextFont()
{
    LOGFONTW font = {.lfHeight = 14, .lfWeight = FW_NORMAL, .lfFaceName = L"宋体"};
    // A font that is found replaces the whole struct: if its size reads as 0, the height is 80,
    // not 14.
    GetThemeFont(&font, L"通用文字字体");
    return font;
}

}  // namespace Zelvo::Kernel

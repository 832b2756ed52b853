// Colours and fonts from the host's theme, which describes each item as a map of texts.
#pragma once

#include <string>

#include "ZelvoInterface/ServiceInterfaceI.h"
#include "platform/Types.h"

namespace Zelvo::Kernel {

// A missing attribute reads as the empty text.
std::wstring GetAttribute(const Interface::StringMap& attributes, const std::wstring& name);
int GetAttributeInt(const Interface::StringMap& attributes, const std::wstring& name);
bool GetAttributeBool(const Interface::StringMap& attributes, const std::wstring& name);

// "0xRRGGBB", or a COLORREF in decimal.
COLORREF ParseColorAttribute(const Interface::StringMap& attributes, const std::wstring& name);
LOGFONTW ParseFontAttributes(const Interface::StringMap& attributes);

// False, with the output untouched, when the theme has no such item.
bool GetThemeColor(COLORREF* color, const std::wstring& name);
bool GetThemeFont(LOGFONTW* font, const std::wstring& name);

// The theme's font for running text, or a plain one where it has none. Its height is for 96 DPI.
LOGFONTW GetCommonTextFont();

}  // namespace Zelvo::Kernel

// Modal message boxes. Any thread may ask for one, holding no lock that the user-interface thread could
// want: the box is shown there while the caller waits.
//
// The answer is the id of the button that was pressed. It is IDCANCEL after Esc or the close box,
// whatever the buttons are, and when there is no screen. Texts appear as they are, never as markup.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "ZelvoControls/MessageBoxHook.h"
#include "platform/Types.h"

inline constexpr wchar_t kNoticeCaption[] = L"提示";

// `reserved` is 0.
int ZVUI_MsgBox(HWND parent, const std::wstring& text, const std::wstring& caption, int reserved, unsigned style);
int ZVUI_MsgBoxWithScrollBar_Str(HWND parent, const std::wstring& text, const std::wstring& caption, int reserved,
                                 unsigned style);
int MessageBoxW(HWND parent, const std::wstring& text, const std::wstring& caption, unsigned style);

// `paragraphs` is an array of {"text", "Size" in pixels, "Weight", "Fonts", "Color"}. Where
// `buttonTexts` has any, only that many of the style's buttons are shown, under these texts.
int ZVUI_MsgBoxEx(HWND parent, const Json::Value& paragraphs, const std::wstring& caption, unsigned style,
                  const std::vector<std::wstring>& buttonTexts);
int ZVUI_MsgBoxWithScrollBar_Var(HWND parent, const Json::Value& paragraphs, const std::wstring& caption,
                                 unsigned style);

// A paragraph of a rich box starts on a new line, unless the one before ended with a line break of its own.
inline bool EndsWithLineBreak(std::wstring_view text)
{
    return text.ends_with(L'\n') || text.ends_with(L'\r');
}

// Modal message boxes. Any thread may ask for one, holding no lock that the user-interface thread could
// want: the box is shown there while the caller waits.
//
// The answer is the id of the button that was pressed. It is IDCANCEL after Esc or the close box,
// whatever the buttons are, and when there is no screen. Texts appear as they are, never as markup.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <json/value.h>

#include "controls/Commands.h"
#include "platform/Types.h"

// One set of buttons, with at most one icon.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_TOPMOST = 0x40000;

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

struct MessageBoxRequest {
    HWND parent = 0;
    std::wstring caption;
    unsigned style = MB_OK;
    std::wstring text;       // of a rich box, its paragraphs, each on a new line
    Json::Value paragraphs;  // null for a plain box
    std::vector<std::wstring> buttonTexts;

    // The ids of its buttons, the one that agrees first.
    std::vector<int> Buttons() const;
};

// Sees every box of the process, on the thread that asks for it, and either answers it or leaves it to
// the user. An empty hook leaves them all.
using MessageBoxHook = std::function<std::optional<int>(const MessageBoxRequest&)>;
void SetMessageBoxHook(MessageBoxHook hook);

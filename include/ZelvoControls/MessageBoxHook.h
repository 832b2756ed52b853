// Reading and answering the message boxes of the process, for the host and for tests. The functions are in
// libZelvoControls.so.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <json/value.h>

#include "platform/Types.h"

// The ids of the standard buttons, which are also what a modal dialog returns.
enum StandardCommand : int {
    IDOK = 1,
    IDCANCEL = 2,
    IDYES = 6,
    IDNO = 7,
    IDCLOSE = 8,
};

// The style of a box: one set of buttons, with at most one icon.
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_TOPMOST = 0x40000;

struct MessageBoxRequest {
    HWND parent = 0;
    std::wstring caption;
    unsigned style = MB_OK;
    std::wstring text;       // of a rich box, its paragraphs, each on a new line
    Json::Value paragraphs;  // null for a plain box: else an array of {"text", "Size", "Weight", "Fonts", "Color"}
    std::vector<std::wstring> buttonTexts;

    // The ids of its buttons, the one that agrees first.
    std::vector<int> Buttons() const;
};

// Sees every box of the process, on the thread that asks for it, and either answers it with a button's id
// or leaves it to the user. An empty hook leaves them all. Any thread may set it; the hook must not wait for
// the user-interface thread.
using MessageBoxHook = std::function<std::optional<int>(const MessageBoxRequest&)>;
void SetMessageBoxHook(MessageBoxHook hook);

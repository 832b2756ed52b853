/*
 * Turns the different message box calls into one kind of request and finds an answer for it. Ask
 * tries the dry run, then the host's hook, then a dialog on the user-interface thread, and its
 * caller blocks until one of them has answered. The hook is shared between threads and guarded by
 * hookMutex.
 */
#include "controls/MessageBox.h"

#include <mutex>

#include "ZelvoUtility/JsonHelpers.h"
#include "controls/DryRun.h"
#include "controls/MessageDialog.h"
#include "controls/UiThread.h"

namespace {

std::mutex hookMutex;
// Never destroyed: what the host gave may hold its objects, and they may be gone by the time that the
// statics of this library are destroyed at exit.
MessageBoxHook& currentHook = *new MessageBoxHook;

int Ask(const MessageBoxRequest& request)
{
    if (DryRun::Refuses(L"message box", request.text))
        return IDCANCEL;
    std::unique_lock lock(hookMutex);
    // Copied under the lock and called without it, so a hook may itself open a box or set another
    // hook without a deadlock.
    const MessageBoxHook hook = currentHook;
    lock.unlock();
    // Without a hook, or when the hook returns no value, the box is shown here.
    if (const std::optional<int> answer = hook ? hook(request) : std::nullopt)
        return *answer;

    int answer = IDCANCEL;
    RunOnUiThread([&] { answer = MessageDialog(request).DoModal(); });
    return answer;
}

}  // namespace

int ZVUI_MsgBox(HWND parent, const std::wstring& text, const std::wstring& caption, int, unsigned style)
{
    return MessageBoxW(parent, text, caption, style);
}

// Every box scrolls when its text is long, so the boxes "with a scroll bar" are no others.
int ZVUI_MsgBoxWithScrollBar_Str(HWND parent, const std::wstring& text, const std::wstring& caption, int,
                                 unsigned style)
{
    return MessageBoxW(parent, text, caption, style);
}

int MessageBoxW(HWND parent, const std::wstring& text, const std::wstring& caption, unsigned style)
{
    return Ask({parent, caption, style, text});
}

int ZVUI_MsgBoxEx(HWND parent, const Json::Value& paragraphs, const std::wstring& caption, unsigned style,
                  const std::vector<std::wstring>& buttonTexts)
{
    std::wstring text;
    bool onNewLine = true;
    // Joins the paragraphs into plain text for the dry run and the hook; the dialog formats the
    // paragraphs themselves. Both "a", "b" and "a\n", "b" become "a\nb".
    for (const Json::Value& paragraph : paragraphs) {
        const std::wstring own = Zelvo::Utility::JsonGetString(paragraph, L"text");
        text += (onNewLine ? L"" : L"\n") + own;
        onNewLine = EndsWithLineBreak(own);
    }
    return Ask({parent, caption, style, text, paragraphs, buttonTexts});
}

int ZVUI_MsgBoxWithScrollBar_Var(HWND parent, const Json::Value& paragraphs, const std::wstring& caption,
                                 unsigned style)
{
    return ZVUI_MsgBoxEx(parent, paragraphs, caption, style, {});
}

std::vector<int> MessageBoxRequest::Buttons() const
{
    constexpr unsigned kButtonBits = 0xF;
    std::vector<int> buttons = {IDOK};
    // Kinds other than these two show OK alone.
    if ((style & kButtonBits) == MB_OKCANCEL)
        buttons = {IDOK, IDCANCEL};
    else if ((style & kButtonBits) == MB_YESNO)
        buttons = {IDYES, IDNO};
    // Texts can take buttons away but not add them: MB_YESNO with one text leaves IDYES, with
    // three it keeps both. No texts means no cut, so at least one button remains, and the dialog
    // relies on that.
    if (!buttonTexts.empty() && buttonTexts.size() < buttons.size())
        buttons.resize(buttonTexts.size());
    return buttons;
}

void SetMessageBoxHook(MessageBoxHook hook)
{
    const std::lock_guard lock(hookMutex);
    currentHook = std::move(hook);
}

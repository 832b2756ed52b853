/*
 * Gives widgets numbers and carries numbered messages to them as Qt events. HandleOfWindow enters
 * a widget in a table where sending and posting look it up, and the widget's destruction takes it
 * out again. One mutex guards the table, since messages may be posted from other threads.
 */
#include "controls/WindowHandle.h"

#include <map>
#include <mutex>

#include <QCoreApplication>
#include <QEvent>
#include <QWidget>

namespace {

class WindowMessageEvent : public QEvent {
public:
    explicit WindowMessageEvent(const WindowMessage& message) : QEvent(static_cast<Type>(message.id)), message(message)
    {}

    WindowMessage message;
};

std::mutex tableMutex;
std::map<HWND, QWidget*> windows;
HWND lastHandle = 0;

}  // namespace

HWND HandleOfWindow(QWidget* window)
{
    if (!window)
        return 0;
    const std::lock_guard lock(tableMutex);
    for (const auto& [handle, known] : windows) {
        if (known == window)
            return handle;
    }
    // Counting up from 1 keeps 0 free for no window, and a number isn't given out again once its
    // widget is gone.
    windows[++lastHandle] = window;
    QObject::connect(window, &QObject::destroyed, [handle = lastHandle] {
        const std::lock_guard erasing(tableMutex);
        windows.erase(handle);
    });
    return lastHandle;
}

QWidget* WindowFromHandle(HWND handle)
{
    const std::lock_guard lock(tableMutex);
    const auto found = windows.find(handle);
    return found == windows.end() ? nullptr : found->second;
}

LRESULT SendWindowMessage(HWND handle, unsigned id, WPARAM wParam, LPARAM lParam)
{
    WindowMessageEvent event({id, wParam, lParam});
    // The lock is already released here, so a handler may itself call HandleOfWindow without
    // blocking on the mutex.
    if (QWidget* window = WindowFromHandle(handle))
        QCoreApplication::sendEvent(window, &event);
    return event.message.result;
}

void PostWindowMessage(HWND handle, unsigned id, WPARAM wParam, LPARAM lParam)
{
    // The lock keeps the widget from going away before the event is in the queue.
    const std::lock_guard lock(tableMutex);
    if (const auto found = windows.find(handle); found != windows.end())
        QCoreApplication::postEvent(found->second, new WindowMessageEvent({id, wParam, lParam}));
}

WindowMessage* GetWindowMessage(QEvent& event)
{
    // Other custom events can share this range of types, so the cast decides.
    auto* carrier = event.type() >= QEvent::User ? dynamic_cast<WindowMessageEvent*>(&event) : nullptr;
    return carrier ? &carrier->message : nullptr;
}

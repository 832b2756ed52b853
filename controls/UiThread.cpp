#include "controls/UiThread.h"

#include <future>
#include <memory>
#include <mutex>

#include <QApplication>
#include <QThread>

namespace {

// Takes the work of other threads to the user-interface thread, until the application quits. After that
// nobody would come for it, and its caller would wait for ever.
std::mutex doorMutex;
QObject* door = nullptr;

void CloseDoor()
{
    std::unique_lock lock(doorMutex);
    QObject* const closed = std::exchange(door, nullptr);
    lock.unlock();
    delete closed;  // and with it the work that is waiting
}

void OpenDoor()
{
    const std::lock_guard lock(doorMutex);
    door = new QObject;
    door->moveToThread(qApp->thread());
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, CloseDoor);
    qAddPostRoutine(CloseDoor);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(OpenDoor)

void RunOnUiThread(const std::function<void()>& work)
{
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application || QCoreApplication::closingDown())
        return;
    const auto workOnScreen = [&work] {
        if (QGuiApplication::primaryScreen())
            work();
    };
    if (QThread::currentThread() == application->thread())
        return workOnScreen();

    auto task = std::make_shared<std::packaged_task<void()>>(workOnScreen);
    std::future<void> done = task->get_future();
    if (const std::lock_guard lock(doorMutex); door)
        QMetaObject::invokeMethod(
            door, [task] { (*task)(); }, Qt::QueuedConnection);
    task.reset();
    try {
        done.get();
    } catch (const std::future_error&) {
        // The work was dropped.
    }
}

#include "controls/UiThread.h"

#include <future>
#include <memory>
#include <mutex>

#include <QApplication>
#include <QThread>

namespace {

// Takes the work of other threads to the user-interface thread. It is open while the application may still
// answer: when exec() returns it closes, dropping what waits, as nobody would come for it and its caller would
// wait for ever.
std::mutex doorMutex;
QObject* door = nullptr;

bool IsOpen()
{
    const std::lock_guard lock(doorMutex);
    return door != nullptr;
}

void OpenDoor()
{
    const std::lock_guard lock(doorMutex);
    if (!door) {
        door = new QObject;
        door->moveToThread(qApp->thread());
    }
}

void CloseDoor()
{
    std::unique_lock lock(doorMutex);
    QObject* const closed = std::exchange(door, nullptr);
    lock.unlock();
    delete closed;  // and with it the work that is waiting
}

// Waits in the thread's queue for an event loop. A loop that only handles what is there, as processEvents()
// does, would not stay for an answer, so the door stays closed until one runs.
void OpenInNextLoop()
{
    if (QThread::currentThread()->loopLevel() > 0)
        OpenDoor();
    else
        QMetaObject::invokeMethod(qApp, OpenInNextLoop, Qt::QueuedConnection);
}

void OnQuit()
{
    CloseDoor();
    QMetaObject::invokeMethod(qApp, OpenInNextLoop, Qt::QueuedConnection);
}

void OnApplicationMade()
{
    OpenDoor();
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, OnQuit);
    qAddPostRoutine(CloseDoor);
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(OnApplicationMade)

void RunOnUiThread(const std::function<void()>& work)
{
    const auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application || QCoreApplication::closingDown())
        return;
    const auto workOnScreen = [&work] {
        if (QGuiApplication::primaryScreen() && IsOpen())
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

#include "controls/UiThread.h"

#include <exception>

#include <QApplication>
#include <QThread>

void RunOnUiThread(const std::function<void()>& work)
{
    auto* application = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!application || QCoreApplication::closingDown())
        return;

    std::exception_ptr failure;
    const auto run = [&] {
        try {
            if (QGuiApplication::primaryScreen())
                work();
        } catch (...) {
            failure = std::current_exception();
        }
    };
    if (QThread::currentThread() == application->thread())
        run();
    else
        QMetaObject::invokeMethod(application, run, Qt::BlockingQueuedConnection);
    if (failure)
        std::rethrow_exception(failure);
}

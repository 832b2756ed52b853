/*
 * Opens windows, by default without a display, and measures their time and memory. RunUntilPainted
 * puts a PaintWatch on the whole application, starts the clock and calls `open`, which blocks in
 * the modal window's event loop. The watch's callback then takes the time, runs the caller's step
 * and closes the window, which lets `open` return. PrepareQt has to come before the QApplication
 * is built, as that is when the platform is chosen.
 */
#include "Yardstick.h"

#include <fstream>
#include <utility>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

class PaintWatch : public QObject {
public:
    std::function<void(QWidget&)> onPainted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The children are painted in the same go, so the paint is over when the timer fires.
        if (event->type() == QEvent::Paint && watched == QApplication::activeModalWidget() && onPainted) {
            // Taking the callback out leaves onPainted empty, so later paints of the window do not
            // set it off again.
            QTimer::singleShot(0, this, [window = static_cast<QWidget*>(watched), next = std::exchange(onPainted, {})] {
                next(*window);
            });
        }
        return false;
    }
};

QWidget* MakeStockControl(int number, QWidget* dialog)
{
    const QString text = QString::fromUtf8("下单后将价格恢复为默认价格");
    switch (number % 5) {
    case 0: return new QLabel(text, dialog);
    case 1: return new QCheckBox(text, dialog);
    case 2: return new QLineEdit("100", dialog);
    case 3: return new QPushButton(text, dialog);
    default:
        auto* list = new QComboBox(dialog);
        list->addItems({text, text, text});
        return list;
    }
}

}  // namespace

void PrepareQt()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
}

double RunUntilPainted(const std::function<void()>& open, const std::function<void(QWidget&)>& then)
{
    QElapsedTimer clock;
    double seconds = 0;
    PaintWatch watch;
    watch.onPainted = [&](QWidget& window) {
        seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
        if (then)
            then(window);
        window.close();
    };
    // Installed before `open`, or the first paint would be missed. Destroying the watch removes
    // the filter.
    qApp->installEventFilter(&watch);
    clock.start();
    open();
    return seconds;
}

void RunPlainDialog()
{
    QDialog dialog;
    QFont font("WenQuanYi Micro Hei");
    font.setPixelSize(15);
    dialog.setFont(font);
    dialog.resize(812, 636);
    // Two columns of 20: control 25 lands at x = 20 + 1 * 400 = 420 and y = 10 + 5 * 30 = 160.
    for (int i = 0; i < 40; ++i)
        MakeStockControl(i, &dialog)->setGeometry(20 + i / 20 * 400, 10 + i % 20 * 30, 240, 24);
    dialog.exec();
}

long PeakResidentKilobytes()
{
    std::ifstream status("/proc/self/status");
    long kilobytes = 0;
    // The number is the word after the label. The result stays 0 where the label is not found.
    for (std::string word; status >> word;) {
        if (word == "VmHWM:")
            status >> kilobytes;
    }
    return kilobytes;
}

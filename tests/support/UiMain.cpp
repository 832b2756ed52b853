#include <QApplication>
#include <gtest/gtest.h>

int main(int count, char** arguments)
{
    testing::InitGoogleTest(&count, arguments);
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The offscreen platform remarks on every window that asks for something it cannot do.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString& text) {
        if (!text.startsWith("This plugin does not support") && !text.startsWith("QStandardPaths"))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    const QApplication application(count, arguments);
    return RUN_ALL_TESTS();
}

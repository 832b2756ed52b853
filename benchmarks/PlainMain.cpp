/*
 * Paints the plain dialog once, then prints only the process's peak resident kilobytes.
 */
#include <iostream>

#include <QApplication>

#include "Yardstick.h"

int main(int count, char** arguments)
{
    PrepareQt();
    const QApplication application(count, arguments);
    RunUntilPainted(RunPlainDialog);
    std::cout << PeakResidentKilobytes() << '\n';
}

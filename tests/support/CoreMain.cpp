#include <clocale>

#include <gtest/gtest.h>

int main(int count, char** arguments)
{
    testing::InitGoogleTest(&count, arguments);
    // A host takes its locale from the environment, as QApplication does, so the runs under other locales reach
    // every formatting and parsing of numbers.
    std::setlocale(LC_ALL, "");
    return RUN_ALL_TESTS();
}

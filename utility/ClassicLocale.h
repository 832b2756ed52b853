#pragma once

#include <clocale>

namespace Zelvo::Utility {

// While it lives, the C library reads and writes numbers with a point on this thread.
class ClassicLocale {
public:
    ClassicLocale() : m_previous(uselocale(Classic())) {}
    ClassicLocale(const ClassicLocale&) = delete;
    ClassicLocale& operator=(const ClassicLocale&) = delete;
    ~ClassicLocale() { uselocale(m_previous); }

private:
    static locale_t Classic()
    {
        static const auto classic = newlocale(LC_ALL_MASK, "C", nullptr);
        return classic;
    }

    locale_t m_previous;
};

}  // namespace Zelvo::Utility

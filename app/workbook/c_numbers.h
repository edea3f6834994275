// Writing a workbook's numbers as the file format wants them, whatever the region.
#pragma once

#include <locale.h>

namespace pelmora {

// libxlsxwriter prints every number with the C library, whose decimal separator is
// LC_NUMERIC's, and a Qt application takes that from the environment: under a German
// locale each "0.5" would be written "0,5" and the workbook be unreadable. While this
// lives, the writing thread prints numbers as the C locale does.
class CNumbersOnThisThread {
public:
    CNumbersOnThisThread()
        : c_(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))),
          previous_(c_ != static_cast<locale_t>(nullptr) ? uselocale(c_) : nullptr) {}
    ~CNumbersOnThisThread() {
        if (c_ == static_cast<locale_t>(nullptr))
            return;
        uselocale(previous_);
        freelocale(c_);
    }
    bool active() const { return c_ != static_cast<locale_t>(nullptr); }
    CNumbersOnThisThread(const CNumbersOnThisThread&) = delete;
    CNumbersOnThisThread& operator=(const CNumbersOnThisThread&) = delete;

private:
    locale_t c_;
    locale_t previous_;
};

}  // namespace pelmora

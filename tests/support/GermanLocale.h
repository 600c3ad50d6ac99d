#pragma once

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

namespace stopgo::test {

// Switches the process, C and C++ locales both, to German number punctuation (a decimal comma)
// for one test, then back. Active() is false when de_DE.UTF-8 is not installed.
class GermanLocale {
public:
    GermanLocale() : _previousC(std::setlocale(LC_ALL, nullptr)) {
        if (std::setlocale(LC_ALL, "de_DE.UTF-8") == nullptr) {
            return;
        }
        try {
            _previousCpp = std::locale::global(std::locale("de_DE.UTF-8"));
            _active = true;
        } catch (const std::runtime_error&) {
            std::setlocale(LC_ALL, _previousC.c_str());
        }
    }
    ~GermanLocale() {
        if (_active) {
            std::locale::global(_previousCpp);
            std::setlocale(LC_ALL, _previousC.c_str());
        }
    }
    GermanLocale(const GermanLocale&) = delete;
    GermanLocale& operator=(const GermanLocale&) = delete;

    bool Active() const { return _active; }

private:
    std::string _previousC;
    std::locale _previousCpp;
    bool _active = false;
};

} // namespace stopgo::test

/*
 * Reads a language and optional country out of a POSIX or hyphenated locale name, checks their
 * shape and normalises their case. FromEnvironment picks one variable, passes it to Parse and
 * turns a refusal into the default locale. Codes are checked for length and characters, not looked
 * up in a list.
 */
#include "platform/device/DeviceLocale.h"

#include <algorithm>
#include <cstdlib>

namespace stopgo::platform {

namespace {
// ASCII only: the C library's character classes follow the process locale.
bool IsLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

template <class Test>
bool AllOf(std::string_view text, Test test) {
    return std::all_of(text.begin(), text.end(), test);
}

// Changes ASCII letters only, so a numeric region such as "419" passes through unchanged.
std::string Cased(std::string_view text, bool upper) {
    std::string out(text);
    for (char& c : out) {
        if (upper && c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        } else if (!upper && c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return out;
}
} // namespace

std::string DeviceLocale::Name() const { return Country.empty() ? Language : Language + "_" + Country; }

std::optional<DeviceLocale> DeviceLocale::Parse(std::string_view text) {
    // Must come before the separator search: in "de.UTF-8" the first hyphen belongs to the
    // encoding.
    text = text.substr(0, text.find_first_of(".@")); // drop the encoding and modifier
    const auto separator = text.find_first_of("_-");
    const std::string_view language = text.substr(0, separator);
    const std::string_view country = separator == std::string_view::npos ? std::string_view() : text.substr(separator + 1);
    const bool languageOk = language.size() >= 2 && language.size() <= 3 && AllOf(language, IsLetter);
    // No separator is fine, but "de_" is refused because its country is empty. "es-419" passes
    // through the digit case.
    const bool countryOk = separator == std::string_view::npos ||
                           (country.size() == 2 && AllOf(country, IsLetter)) ||
                           (country.size() == 3 && AllOf(country, IsDigit));
    if (!languageOk || !countryOk) {
        return std::nullopt;
    }
    return DeviceLocale{Cased(language, false), Cased(country, true)};
}

DeviceLocale DeviceLocale::FromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') {
            // The first non-empty variable decides even when it does not parse: LC_ALL=C gives
            // en_US although LANG is de_DE.
            return Parse(value).value_or(DeviceLocale{});
        }
    }
    return DeviceLocale{};
}

} // namespace stopgo::platform

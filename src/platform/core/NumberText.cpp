/*
 * Converts numbers with std::to_chars and std::from_chars, which ignore the locale. The public
 * methods pick the type for two templates, Format and Parse, and Parse first has WithoutPlus take
 * off a sign that from_chars does not accept. RoundHalfToEven is separate and works from the floor
 * and the remaining fraction.
 */
#include "platform/core/NumberText.h"

#include <charconv>
#include <cmath>
#include <system_error>

namespace stopgo::platform {

namespace {
template <class T>
std::string Format(T value) {
    // 32 bytes hold the longest shortest-form double ("-2.2250738585072014e-308") and any int64.
    char buffer[32];
    // to_chars writes no null terminator, so result.ptr marks where the text ends.
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

// The text without one leading '+', or nullopt when what follows cannot start a number ("+-1", "+").
std::optional<std::string_view> WithoutPlus(std::string_view text) {
    if (text.empty() || text.front() != '+') {
        return text;
    }
    text.remove_prefix(1);
    // Without the '-' test "+-1" would read as -1, because from_chars accepts a minus.
    if (text.empty() || text.front() == '-' || text.front() == '+') {
        return std::nullopt;
    }
    return text;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
    const auto digits = WithoutPlus(text);
    if (!digits || digits->empty()) {
        return std::nullopt;
    }
    T value{};
    const char* end = digits->data() + digits->size();
    const auto result = std::from_chars(digits->data(), end, value);
    // The end check refuses "12px", where reading stops after the 2; ec covers text with no number
    // and values out of range.
    if (result.ec != std::errc() || result.ptr != end) {
        return std::nullopt;
    }
    // from_chars reads "inf" and "nan" as valid floating-point values, so they are refused here.
    if constexpr (std::is_floating_point_v<T>) {
        if (!std::isfinite(value)) {
            return std::nullopt;
        }
    }
    return value;
}
} // namespace

std::string NumberText::FormatFloat(float value) { return Format(value); }
std::string NumberText::FormatDouble(double value) { return Format(value); }
std::string NumberText::FormatInt(std::int64_t value) { return Format(value); }

std::optional<float> NumberText::ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> NumberText::ParseDouble(std::string_view text) { return Parse<double>(text); }
std::optional<int> NumberText::ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<std::int64_t> NumberText::ParseInt64(std::string_view text) { return Parse<std::int64_t>(text); }

double NumberText::RoundHalfToEven(double value) {
    if (!std::isfinite(value)) {
        return value;
    }
    const double below = std::floor(value);
    const double fraction = value - below; // exact for every finite double
    if (fraction < 0.5) {
        return below;
    }
    if (fraction > 0.5) {
        return below + 1.0;
    }
    // Exactly halfway: -2.5 has below = -3 and fraction 0.5; -3 is odd, so the result is -2. For
    // 2.5, below = 2 is even and is kept.
    return std::fmod(below, 2.0) == 0.0 ? below : below + 1.0;
}

} // namespace stopgo::platform

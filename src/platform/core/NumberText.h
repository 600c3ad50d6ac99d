#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stopgo::platform {

// Numbers in texts (records, preferences, parameter texts) are read and written here, never through
// the C locale, so a German desktop writes "0.5" and reads it back the same.
//
// Parsing takes the whole text: no surrounding spaces, no trailing characters, no hex. A single
// leading '+' is accepted (authored texts and the engine's own parser allow it); non-finite values
// ("inf", "nan") and values out of the type's range read as nullopt.
class NumberText {
public:
    // Shortest text that reads back to the same float ("0.1" for 0.1f), formatted as a float, never
    // widened to double. Non-finite values give "inf", "-inf" or "nan".
    static std::string FormatFloat(float value);
    static std::string FormatDouble(double value); // shortest round-trip double text
    static std::string FormatInt(std::int64_t value);

    static std::optional<float> ParseFloat(std::string_view text);
    static std::optional<double> ParseDouble(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<std::int64_t> ParseInt64(std::string_view text);

    // Rounds to the nearest integer, a value exactly halfway going to the even neighbour (2.5 -> 2,
    // 3.5 -> 4, -2.5 -> -2), whatever the floating-point rounding mode. Non-finite values pass through.
    static double RoundHalfToEven(double value);
};

} // namespace stopgo::platform

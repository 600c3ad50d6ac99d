#pragma once

#include "frame/records/LocalDateTime.h"
#include "platform/device/DeviceLocale.h"

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::frame::Data {

// A date-time written the way the device's culture writes its general date and time, and read back
// leniently, for the three event times of the saved record. A small table of date orders and
// separators stands for the cultures: "1/15/2024 3:04:05 PM" (en-US), "15/01/2024 15:04:05" (en-GB,
// fr, es, it, pt), "15.01.2024 15:04:05" (de, ru, pl, tr, ...), "2024/01/15 15:04:05" (ja, zh),
// "2024-01-15 15:04:05" (sv, ko, lt); any other language takes the invariant "01/15/2024 15:04:05".
class CultureDateTimeText {
public:
    static std::string Format(LocalDateTime value, const platform::DeviceLocale& locale);

    // Three date numbers in the culture's order (a four-digit first number is read year first),
    // separated by '/', '.' or '-', then optionally "H:mm" or "H:mm:ss" with an optional AM or PM, or
    // an ISO 'T' between. nullopt for anything else or an impossible date or time.
    static std::optional<LocalDateTime> Parse(std::string_view text, const platform::DeviceLocale& locale);
};

} // namespace stopgo::frame::Data

#pragma once

#include "platform/json/Json.h"

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::platform {

// JSON text to value and back, without exceptions and without the locale.
class JsonText {
public:
    // Arrays and objects nest at most this deep, in reading and in writing.
    static constexpr int kMaxDepth = 256;

    // The parsed value, or nullopt for anything that is not one complete JSON value (including
    // invalid UTF-8) and for a document nested deeper than kMaxDepth, which is refused before any
    // value is built. Never throws; logs nothing, the caller names the source.
    static std::optional<Json> Parse(std::string_view text);

    // Compact text (no spaces), object keys in stored order. Numbers are written in their shortest
    // round-trip form with an integral float keeping ".0" (2.0 -> "2.0"); non-finite numbers are
    // written as null, invalid UTF-8 in strings as U+FFFD. Values nested deeper than 256 levels
    // are written as null with an error line (records never nest that deep).
    static std::string Write(const Json& value);
};

} // namespace stopgo::platform

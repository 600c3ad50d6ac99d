#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace stopgo::toolkit {

// One shared text builder for short-lived texts built on the main thread (log lines, labels), so
// building them reuses one buffer instead of allocating. Numbers are written without the locale.
class SB {
public:
    // Clears, then appends.
    static void AppendNew(std::string_view text);
    static void AppendNew(float value);
    static void AppendNew(std::int64_t value);
    static void AppendNew(int value) { AppendNew(static_cast<std::int64_t>(value)); }

    static void Append(std::string_view text);
    static void Append(float value); // shortest round-trip text ("0.1")
    static void Append(std::uint64_t value);
    static void Append(unsigned value) { Append(static_cast<std::uint64_t>(value)); }

    // The text, then clears the builder.
    static std::string ToStringClear();
    static void Clear();
    // The text so far. Transient: valid until the next change of the builder.
    static const std::string& GetString();
};

} // namespace stopgo::toolkit

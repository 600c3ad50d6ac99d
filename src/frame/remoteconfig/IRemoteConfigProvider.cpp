/*
 * Derives the int and float reads from the virtual GetDouble, so each provider shares the same
 * conversion rules. Both reads deal with NaN first and the range second, and cast at the end,
 * because casting a double that does not fit an int is undefined behaviour in C++.
 */
#include "frame/remoteconfig/IRemoteConfigProvider.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"

#include <cmath>
#include <limits>

namespace stopgo::frame {

namespace {
void LogOutOfRange(std::string_view name, double value, std::string_view type, std::string_view result) {
    platform::Log::Error("[RemoteConfig] \"" + std::string(name) +
                         "\" = " + platform::NumberText::FormatDouble(value) + " is not a usable " +
                         std::string(type) + "; read as " + std::string(result));
}
} // namespace

int IRemoteConfigProvider::GetInt(std::string_view name) const {
    const double value = GetDouble(name);
    // NaN compares false with both limits, so without this test it would pass the range check
    // below and reach the cast.
    if (std::isnan(value)) {
        LogOutOfRange(name, value, "int", "0");
        return 0;
    }
    // Truncation first, so -2147483648.9 still fits; the comparisons are exact in double.
    const double truncated = std::trunc(value);
    constexpr double kMin = std::numeric_limits<int>::min();
    constexpr double kMax = std::numeric_limits<int>::max();
    // Infinity ends up here too, since trunc leaves it unchanged: it gives 2147483647, as
    // 3000000000 does. A value of -2.7 truncates to -2 and passes.
    if (truncated < kMin || truncated > kMax) {
        const int clamped =
            truncated < kMin ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
        LogOutOfRange(name, value, "int", platform::NumberText::FormatInt(clamped));
        return clamped;
    }
    return static_cast<int>(truncated);
}

float IRemoteConfigProvider::GetFloat(std::string_view name) const {
    const double value = GetDouble(name);
    if (std::isnan(value)) {
        LogOutOfRange(name, value, "float", "0");
        return 0.f;
    }
    constexpr double kMax = std::numeric_limits<float>::max();
    // Infinities skip the clamp because a float can hold them; 1e39 is finite and becomes the
    // largest float, about 3.4e38.
    if (std::isfinite(value) && std::fabs(value) > kMax) {
        const float clamped =
            value < 0 ? -std::numeric_limits<float>::max() : std::numeric_limits<float>::max();
        LogOutOfRange(name, value, "float", platform::NumberText::FormatFloat(clamped));
        return clamped;
    }
    return static_cast<float>(value);
}

void IRemoteConfigProvider::LogJsonError(std::string_view name, std::string_view message) {
    platform::Log::Error("[RemoteConfig] Error parsing JSON (" + std::string(name) +
                         "): " + std::string(message));
}

} // namespace stopgo::frame

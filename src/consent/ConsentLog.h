#pragma once

#include <string_view>

namespace stopgo::consent {

// Every line of the consent package goes through here, with the package's prefix.
class ConsentLog {
public:
    static constexpr std::string_view kPrefix = "[Tarvelo User Consent Manager] ";
    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);
};

} // namespace stopgo::consent

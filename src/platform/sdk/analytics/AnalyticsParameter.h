#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace stopgo::platform {

// One named parameter of an analytics event: a string, an integer or a double, as the SDK types them.
struct AnalyticsParameter {
    std::string Name;
    std::variant<std::string, std::int64_t, double> Value;

    AnalyticsParameter(std::string name, std::string value)
        : Name(std::move(name)), Value(std::move(value)) {}
    AnalyticsParameter(std::string name, const char* value)
        : Name(std::move(name)), Value(std::string(value)) {}
    AnalyticsParameter(std::string name, std::int64_t value) : Name(std::move(name)), Value(value) {}
    AnalyticsParameter(std::string name, int value) : Name(std::move(name)), Value(std::int64_t{value}) {}
    AnalyticsParameter(std::string name, double value) : Name(std::move(name)), Value(value) {}

    bool operator==(const AnalyticsParameter&) const = default;
};

} // namespace stopgo::platform

#pragma once

#include "platform/core/NumberText.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <optional>
#include <string>
#include <type_traits>
#include <utility>

namespace stopgo::types::Utilities {

// A value with a "has a value" flag, written to files as {"value": v, "hasValue": b}. A wrapper
// without a value reads as T's default; setting a value always sets the flag.
template <class T> struct Nullable {
    T value{};
    bool hasValue = false;

    Nullable() = default;
    Nullable(T v) { SetValue(std::move(v)); }

    T Value() const { return GetValue(); }
    bool HasValue() const { return hasValue; }
    T GetValue() const { return hasValue ? value : T{}; }
    void SetValue(T v) {
        value = std::move(v);
        hasValue = true;
    }
    bool GetHasValue() const { return hasValue; }
    void SetHasValue(bool has) { hasValue = has; }
    std::optional<T> AsOptional() const { return hasValue ? std::optional<T>(value) : std::nullopt; }
    explicit operator std::optional<T>() const { return AsOptional(); }

    // "null" without a value, else the value's invariant text ("true"/"false" for bool).
    std::string ToString() const {
        if (!hasValue) {
            return "null";
        }
        if constexpr (std::is_same_v<T, bool>) {
            return value ? "true" : "false";
        } else if constexpr (std::is_same_v<T, float>) {
            return platform::NumberText::FormatFloat(value);
        } else if constexpr (std::is_floating_point_v<T>) {
            return platform::NumberText::FormatDouble(static_cast<double>(value));
        } else if constexpr (std::is_integral_v<T>) {
            return platform::NumberText::FormatInt(static_cast<std::int64_t>(value));
        } else if constexpr (std::is_same_v<T, glm::vec2> || std::is_same_v<T, glm::vec3> ||
                             std::is_same_v<T, glm::vec4>) {
            return Components(&value[0], T::length());
        } else if constexpr (std::is_same_v<T, glm::quat>) {
            const float xyzw[] = {value.x, value.y, value.z, value.w};
            return Components(xyzw, 4);
        } else {
            static_assert(std::is_same_v<T, std::string>, "no text form for this wrapped type");
            return value;
        }
    }

    bool operator==(const Nullable&) const = default;

    // "(x, y, z)": each component in its shortest invariant text.
    static std::string Components(const float* components, int count) {
        std::string text = "(";
        for (int i = 0; i < count; ++i) {
            text += (i ? ", " : "") + platform::NumberText::FormatFloat(components[i]);
        }
        return text + ")";
    }

    template <class V> void Fields(V& v) {
        v("value", value);
        v("hasValue", hasValue);
    }
};

} // namespace stopgo::types::Utilities

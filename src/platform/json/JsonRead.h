#pragma once

#include "platform/core/NumberText.h"
#include "platform/json/Json.h"
#include "platform/json/JsonPath.h"
#include "platform/json/JsonTraits.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace stopgo::platform {

// The one checked typed read of the record layer. A value of the wrong type leaves the target
// untouched and logs an error naming the path; nothing here throws.
//
// Accepted forms: bool from true/false only; integers and enums from integral numbers in the
// target's range (5 and 5.0, not 5.5); float and double from any number in range; strings from
// strings; glm vectors and quaternions from {"x","y","z","w"} objects (a missing component keeps its
// value); std::vector from arrays and std::map<std::string, T> from objects, replacing the old
// contents, an element of the wrong type logged and left out; std::optional from null (empty) or
// a value; records (see JsonRecordType) from objects, field by field, a missing key keeping the
// field's value.
class JsonRead {
public:
    // Reads object[key] into out. A missing key (or an `object` that is not a JSON object) leaves
    // out untouched and logs nothing. Returns whether out was set.
    template <class T>
    static bool Field(const Json& object, std::string_view key, T& out, const JsonPath& at = JsonPath()) {
        if (!object.is_object()) {
            return false;
        }
        const auto it = object.find(key);
        if (it == object.end()) {
            return false;
        }
        return Value(*it, out, at.Key(key));
    }

    // Reads one value into out. Returns false (out untouched, error logged) on the wrong type.
    template <class T>
    static bool Value(const Json& value, T& out, const JsonPath& at = JsonPath());

    // How many values this thread has found of the wrong type so far: a caller that must have a
    // record whole (not with one element left out) compares it before and after its read.
    static std::uint64_t ProblemsSoFar();

private:
    struct FieldReader {
        const Json& object;
        const JsonPath& at;
        template <class F>
        void operator()(std::string_view key, F& field) {
            Field(object, key, field, at);
        }
    };

    static std::optional<std::int64_t> ExactInt64(const Json& value);
    static std::optional<std::uint64_t> ExactUInt64(const Json& value);
    // Logs "expected <expected>, got <the value's type>" at the path; returns false.
    static bool WrongType(const JsonPath& at, std::string_view expected, const Json& got);

    template <class T>
    static bool Integer(const Json& value, T& out, const JsonPath& at) {
        if constexpr (std::is_signed_v<T>) {
            const auto exact = ExactInt64(value);
            if (!exact || !std::in_range<T>(*exact)) {
                return WrongType(at, "an integer in the field's range", value);
            }
            out = static_cast<T>(*exact);
        } else {
            const auto exact = ExactUInt64(value);
            if (!exact || !std::in_range<T>(*exact)) {
                return WrongType(at, "a non-negative integer in the field's range", value);
            }
            out = static_cast<T>(*exact);
        }
        return true;
    }
};

template <class T>
bool JsonRead::Value(const Json& value, T& out, const JsonPath& at) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean()) {
            return WrongType(at, "a boolean", value);
        }
        out = value.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        std::underlying_type_t<T> raw{};
        if (!Integer(value, raw, at)) {
            return false;
        }
        out = static_cast<T>(raw);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        return Integer(value, out, at);
    } else if constexpr (std::is_floating_point_v<T>) {
        if (!value.is_number()) {
            return WrongType(at, "a number", value);
        }
        const double d = value.get<double>();
        if constexpr (std::is_same_v<T, float>) {
            // Through the shortest text: the double nearest a float's text does not always round
            // back to that float (7.038531e-26 does not).
            if (const auto f = NumberText::ParseFloat(NumberText::FormatDouble(d))) {
                out = *f;
                return true;
            }
            if (std::fabs(d) < 1.0) {
                out = static_cast<float>(d); // below the smallest float: zero
                return true;
            }
        } else if (std::fabs(d) <= std::numeric_limits<T>::max()) {
            out = static_cast<T>(d);
            return true;
        }
        return WrongType(at, "a number in the field's range", value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string()) {
            return WrongType(at, "a string", value);
        }
        out = value.get_ref<const std::string&>();
        return true;
    } else if constexpr (IsGlmVec<T>::value) {
        if (!value.is_object()) {
            return WrongType(at, "an object with x, y, ...", value);
        }
        for (glm::length_t i = 0; i < T::length(); ++i) {
            Field(value, kComponentNames[i], out[i], at);
        }
        return true;
    } else if constexpr (IsGlmQuat<T>::value) {
        if (!value.is_object()) {
            return WrongType(at, "an object with x, y, z, w", value);
        }
        Field(value, "x", out.x, at);
        Field(value, "y", out.y, at);
        Field(value, "z", out.z, at);
        Field(value, "w", out.w, at);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!value.is_array()) {
            return WrongType(at, "an array", value);
        }
        T items;
        items.reserve(value.size());
        for (std::size_t i = 0; i < value.size(); ++i) {
            typename T::value_type item{};
            if (Value(value[i], item, at.Index(i))) {
                items.push_back(std::move(item));
            }
        }
        out = std::move(items);
        return true;
    } else if constexpr (IsOptional<T>::value) {
        if (value.is_null()) {
            out.reset();
            return true;
        }
        auto item = out.value_or(typename T::value_type{});
        if (!Value(value, item, at)) {
            return false;
        }
        out = std::move(item);
        return true;
    } else if constexpr (IsStringMap<T>::value) {
        if (!value.is_object()) {
            return WrongType(at, "an object", value);
        }
        T items;
        for (auto it = value.begin(); it != value.end(); ++it) {
            typename T::mapped_type item{};
            if (Value(it.value(), item, at.Key(it.key()))) {
                items.insert_or_assign(it.key(), std::move(item));
            }
        }
        out = std::move(items);
        return true;
    } else if constexpr (JsonRecordType<T>) {
        if (!value.is_object()) {
            return WrongType(at, "an object", value);
        }
        FieldReader reader{value, at};
        out.Fields(reader);
        return true;
    } else {
        static_assert(kAlwaysFalse<T>, "this type has no JSON form: give it Fields() or read it by hand");
    }
}

} // namespace stopgo::platform

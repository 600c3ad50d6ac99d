#pragma once

#include "platform/core/NumberText.h"
#include "platform/json/Json.h"
#include "platform/json/JsonTraits.h"

#include <cmath>
#include <cstdint>

namespace stopgo::platform {

// A field's value as JSON, the mirror of JsonRead: enums as integers, glm vectors and quaternions as
// {"x","y","z"(,"w")}, std::optional as null or the value, std::map<std::string, T> as an object,
// records (see JsonRecordType) as objects with their keys in declaration order.
class JsonWrite {
public:
    template <class T>
    static Json Value(const T& value);

private:
    struct FieldWriter {
        Json& object;
        template <class F>
        void operator()(std::string_view key, const F& field) {
            object.emplace(std::string(key), Value(field));
        }
    };
};

template <class T>
Json JsonWrite::Value(const T& value) {
    using namespace json_detail;
    if constexpr (std::is_same_v<T, bool>) {
        return Json(value);
    } else if constexpr (std::is_enum_v<T>) {
        return Value(static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_integral_v<T>) {
        if constexpr (std::is_signed_v<T>) {
            return Json(static_cast<std::int64_t>(value));
        } else {
            return Json(static_cast<std::uint64_t>(value));
        }
    } else if constexpr (std::is_same_v<T, float>) {
        // A JSON number is a double: store the double nearest the float's shortest text, so the
        // text writer's shortest double form is that same text ("0.1", not 0.10000000149011612).
        if (!std::isfinite(value)) {
            return Json(nullptr);
        }
        return Json(NumberText::ParseDouble(NumberText::FormatFloat(value)).value_or(0.0));
    } else if constexpr (std::is_same_v<T, double>) {
        return std::isfinite(value) ? Json(value) : Json(nullptr);
    } else if constexpr (std::is_same_v<T, std::string>) {
        return Json(value);
    } else if constexpr (IsGlmVec<T>::value) {
        Json object = Json::object();
        for (glm::length_t i = 0; i < T::length(); ++i) {
            object.emplace(kComponentNames[i], Value(value[i]));
        }
        return object;
    } else if constexpr (IsGlmQuat<T>::value) {
        Json object = Json::object();
        object.emplace("x", Value(value.x));
        object.emplace("y", Value(value.y));
        object.emplace("z", Value(value.z));
        object.emplace("w", Value(value.w));
        return object;
    } else if constexpr (IsVector<T>::value) {
        Json array = Json::array();
        array.get_ref<Json::array_t&>().reserve(value.size());
        for (const auto& element : value) {
            array.push_back(Value(static_cast<const typename T::value_type&>(element)));
        }
        return array;
    } else if constexpr (IsOptional<T>::value) {
        return value ? Value(*value) : Json(nullptr);
    } else if constexpr (IsStringMap<T>::value) {
        Json object = Json::object();
        for (const auto& [key, element] : value) {
            object.emplace(key, Value(element));
        }
        return object;
    } else if constexpr (JsonRecordType<T>) {
        Json object = Json::object();
        FieldWriter writer{object};
        const_cast<T&>(value).Fields(writer); // Fields only hands the fields to the visitor
        return object;
    } else {
        static_assert(kAlwaysFalse<T>, "this type has no JSON form: give it Fields() or write it by hand");
    }
}

} // namespace stopgo::platform

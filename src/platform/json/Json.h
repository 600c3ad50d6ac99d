#pragma once

#include <nlohmann/json.hpp>

#include <string_view>
#include <type_traits>

namespace stopgo::platform {

// The JSON value of the record layer: object keys keep their insertion order, so a record's text
// lists its fields in declaration order.
using Json = nlohmann::ordered_json;

namespace json_detail {
struct FieldProbe {
    template <class F>
    void operator()(std::string_view, F&) {}
};
} // namespace json_detail

// A record is any struct that hands each of its fields, once and in order, to a visitor:
//     template <class V> void Fields(V& v) { v("Coins", Coins); v("Speed", Speed); }
// Writing calls Fields on a const record through a const_cast, so Fields must do nothing but that.
template <class T>
concept JsonRecordType = std::is_class_v<T> && requires(T& record, json_detail::FieldProbe& probe) {
    record.Fields(probe);
};

} // namespace stopgo::platform

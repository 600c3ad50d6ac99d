/*
 * Pairs a name with a boolean as a plain value that is compared and visited field by field.
 */
#pragma once

#include <string>

namespace stopgo::frame {

// A remote boolean's default.
struct BooleanConfigValue {
    std::string Name;
    bool Value = false;

    bool operator==(const BooleanConfigValue&) const = default;

    template <class V> void Fields(V& v) {
        v("Name", Name);
        v("Value", Value);
    }
};

} // namespace stopgo::frame

#pragma once

#include <string>

namespace stopgo::frame {

// A remote number's default; ints and floats are read from it too.
struct NumberConfigValue {
    std::string Name;
    double Value = 0.0;

    bool operator==(const NumberConfigValue&) const = default;

    template <class V> void Fields(V& v) {
        v("Name", Name);
        v("Value", Value);
    }
};

} // namespace stopgo::frame

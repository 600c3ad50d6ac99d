#pragma once

namespace stopgo::toolkit::SignalsFramework {

// The payload of a two-value signal, a plain value: X1 is Fire's first argument, X2 its second.
template <class T1, class T2> struct NonAllocTuple {
    T1 X1;
    T2 X2;

    bool operator==(const NonAllocTuple&) const = default;
};

} // namespace stopgo::toolkit::SignalsFramework

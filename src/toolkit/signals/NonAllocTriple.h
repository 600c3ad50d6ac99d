#pragma once

namespace stopgo::toolkit::SignalsFramework {

// The payload of a three-value signal, a plain value, fields in Fire's argument order.
template <class T1, class T2, class T3> struct NonAllocTriple {
    T1 X1;
    T2 X2;
    T3 X3;

    bool operator==(const NonAllocTriple&) const = default;
};

} // namespace stopgo::toolkit::SignalsFramework

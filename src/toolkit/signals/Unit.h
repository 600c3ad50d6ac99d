#pragma once

namespace stopgo::toolkit::SignalsFramework {

// The payload of a signal that carries nothing.
struct Unit {
    bool operator==(const Unit&) const = default;
};

} // namespace stopgo::toolkit::SignalsFramework

#pragma once

#include "types/AdType.h"

#include <string>

namespace stopgo::types {

// The payload of the ad-availability, ad-start and ad-watched signals.
struct AdWatchedData {
    types::AdType AdType = types::AdType::Unknown;
    std::string Connection; // "1" when the network was reachable at the report, else "0"
    std::string Placement;
    std::string Result;
    std::string Network; // the serving network, or "default"

    bool operator==(const AdWatchedData&) const = default;
};

} // namespace stopgo::types

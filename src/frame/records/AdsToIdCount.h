#pragma once

#include <string>

namespace stopgo::frame::Data {

// Rewarded ads watched toward one skin.
struct AdsToIdCount {
    std::string Id; // skin id
    int WatchedCount = 0;

    bool operator==(const AdsToIdCount&) const = default;

    template <class V> void Fields(V& v) {
        v("Id", Id);
        v("WatchedCount", WatchedCount);
    }
};

} // namespace stopgo::frame::Data

#pragma once

#include <cstdint>
#include <string>

namespace stopgo::frame::Data::Progress {

// The save header that decides which copy wins a local/cloud conflict.
struct SaveMetadata {
    std::string OwnerId;              // games-platform user id of the last signed-in save; empty when unset
    int SaveVersion = 0;              // +1 with every save
    std::int64_t LastSavedTimeMs = 0; // UTC, Unix milliseconds

    bool operator==(const SaveMetadata&) const = default;

    template <class V> void Fields(V& v) {
        v("OwnerId", OwnerId);
        v("SaveVersion", SaveVersion);
        v("LastSavedTimeMs", LastSavedTimeMs);
    }
};

} // namespace stopgo::frame::Data::Progress

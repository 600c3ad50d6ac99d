#pragma once

namespace stopgo::frame::Data::Progress {

// The one saved record. Empty for now: its fields arrive with the saved-record work; Fields already
// gives it the record layer's JSON form.
struct PlayerData {
    bool operator==(const PlayerData&) const = default;

    template <class V> void Fields(V&) {}
};

} // namespace stopgo::frame::Data::Progress

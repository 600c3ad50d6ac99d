#pragma once

#include <string>

namespace stopgo::frame::Data::Progress {

// A granted chapter reward waiting to be shown.
struct DailyMissionsChapterRewardData {
    std::string CharacterId; // empty when the reward was coins
    int Coins = 0;

    bool operator==(const DailyMissionsChapterRewardData&) const = default;

    template <class V> void Fields(V& v) {
        v("CharacterId", CharacterId);
        v("Coins", Coins);
    }
};

} // namespace stopgo::frame::Data::Progress

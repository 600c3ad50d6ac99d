#pragma once

#include "frame/records/PlayerData.h"

#include <string_view>

namespace stopgo::frame::Data::Progress {

// The valid range of every counter and balance in the saved record. A value read from outside
// (a damaged or edited copy) is brought into range, so no later sum overflows and no screen shows a
// negative level.
class PlayerDataRanges {
public:
    // Levels, counts and versions: far above anything a player reaches, far below the int limit.
    static constexpr int kMaxCounter = 1'000'000'000;

    // Clamps each out-of-range field, with an error line naming it and source; true when any was.
    static bool Clamp(PlayerData& record, std::string_view source);
};

} // namespace stopgo::frame::Data::Progress

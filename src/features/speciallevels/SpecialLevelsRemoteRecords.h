#pragma once

#include <string_view>
#include <vector>

namespace stopgo::features {

// Numbers of finished normal levels at which the next bonus level unlocks ("Bonus_Levels").
struct BonusUnlockLevels {
    static constexpr std::string_view RemoteKey = "Bonus_Levels";
    std::vector<int> Levels{5, 15, 25, 35, 45, 55};

    int Count() const { return static_cast<int>(Levels.size()); }
    template <class V> void Fields(V& v) { v("Levels", Levels); }
};

// Numbers of finished normal levels at which the next challenge level unlocks ("challenge_levels").
struct ChallengeUnlockLevels {
    static constexpr std::string_view RemoteKey = "challenge_levels";
    std::vector<int> Levels{10, 20, 30};

    int Count() const { return static_cast<int>(Levels.size()); }
    template <class V> void Fields(V& v) { v("Levels", Levels); }
};

// The coins each challenge level pays, by its index ("challenge_levels_reward").
struct ChallengeLevelsRewards {
    static constexpr std::string_view RemoteKey = "challenge_levels_reward";
    std::vector<int> Rewards{120, 130, 140};

    int Count() const { return static_cast<int>(Rewards.size()); }
    // The reward of challenge level index; 0 with an error line when the table has no such entry.
    int RewardAt(int index) const;
    template <class V> void Fields(V& v) { v("Rewards", Rewards); }
};

} // namespace stopgo::features

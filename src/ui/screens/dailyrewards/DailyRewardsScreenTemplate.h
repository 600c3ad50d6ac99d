#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The daily-rewards screen's look: seven day cards (the last one wide), the claim buttons under
// them and a "No, thanks" line back to the lobby.
class DailyRewardsScreenTemplate {
public:
    static constexpr int kCards = 7;
    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui

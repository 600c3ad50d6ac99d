#pragma once

namespace stopgo::gameplay {

// The collision layers of the run: the character's and the obstacles'. Named on first use when the
// scene has not named them yet, so the player and the obstacles agree whoever asks first.
class PlayerLayers {
public:
    static constexpr int kDefaultPlayerLayer = 8;
    static constexpr int kDefaultObstaclesLayer = 9;
    static int Player();
    static int Obstacles();
};

} // namespace stopgo::gameplay

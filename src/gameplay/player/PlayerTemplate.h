#pragma once

namespace stopgo::gameplay {

// The player template: the run controller on a spline follower, a kinematic trigger body on the
// "Player" layer, and the character view with its model slot, trails, trail line, speed particles,
// break-apart pieces and scale pulse. The skin model itself comes from the pool at each level load.
class PlayerTemplate {
public:
    static constexpr int kDestroyPieces = 8;
    // Registers the template under PlayerFactory::kPlayerTemplate (replacing an earlier one).
    static void Register();
};

} // namespace stopgo::gameplay

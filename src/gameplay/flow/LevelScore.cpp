/*
 * Holds the level's coin count in one static and announces real changes.
 */
#include "gameplay/flow/LevelScore.h"

#include "frame/hub/Hub.h"
#include "platform/core/StaticReset.h"

#include <algorithm>

namespace stopgo::gameplay {

namespace {
int& Stored() {
    static int coins = 0;
    static platform::StaticResetHook reset{[] { coins = 0; }};
    return coins;
}
} // namespace

int LevelScore::Coins() {
    return Stored();
}

void LevelScore::SetCoins(int coins) {
    // Clamped before the comparison: -5 with 0 stored counts as no change and fires nothing.
    const int value = std::max(coins, 0);
    if (value == Stored()) {
        return;
    }
    Stored() = value;
    frame::Data::Hub::LevelCoinsChanged.Fire(value);
}

} // namespace stopgo::gameplay

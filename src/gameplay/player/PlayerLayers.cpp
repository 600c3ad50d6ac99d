/*
 * Resolves a layer by name and, if the name is missing, claims a fixed slot for it.
 */
#include "gameplay/player/PlayerLayers.h"

#include "platform/physics/LayerMask.h"

#include <string_view>

namespace stopgo::gameplay {

namespace {
int Named(std::string_view name, int fallback) {
    int layer = platform::LayerMask::NameToLayer(name);
    // A slot that already has another name is not overwritten; the negative lookup result is then
    // returned.
    if (layer < 0 && platform::LayerMask::LayerToName(fallback).empty()) {
        platform::LayerMask::SetLayerName(fallback, std::string(name));
        layer = fallback;
    }
    return layer;
}
} // namespace

int PlayerLayers::Player() {
    return Named("Player", kDefaultPlayerLayer);
}

int PlayerLayers::Obstacles() {
    return Named("Obstacles", kDefaultObstaclesLayer);
}

} // namespace stopgo::gameplay

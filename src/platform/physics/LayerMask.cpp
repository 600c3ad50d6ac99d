/*
 * Holds the one table of layer names that the whole process shares, and turns names into indices
 * and bit masks. Names() builds the table on first use, and the lookups and SetLayerName go
 * through it, so a rename shows in the next lookup.
 */
#include "platform/physics/LayerMask.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <array>

namespace stopgo::platform {

namespace {
using NameTable = std::array<std::string, LayerMask::kLayerCount>;

NameTable DefaultNames() {
    NameTable names;
    names[0] = "Default";
    names[1] = "TransparentFX";
    names[2] = "Ignore Raycast";
    names[4] = "Water";
    names[5] = "UI";
    return names;
}

NameTable& Names() {
    static NameTable names = DefaultNames();
    // The hook's callback refills the same table with the built-in names, dropping those the game
    // has set.
    static StaticResetHook hook{[] { Names() = DefaultNames(); }};
    return names;
}
} // namespace

int LayerMask::NameToLayer(std::string_view name) {
    // Free slots hold empty strings, so without this check an empty name would match the first
    // free slot. Where two slots share a name, the lower index wins.
    if (name.empty()) {
        return -1;
    }
    const auto& names = Names();
    for (int i = 0; i < kLayerCount; ++i) {
        if (names[static_cast<std::size_t>(i)] == name) {
            return i;
        }
    }
    return -1;
}

const std::string& LayerMask::LayerToName(int layer) {
    static const std::string empty;
    if (layer < 0 || layer >= kLayerCount) {
        return empty;
    }
    return Names()[static_cast<std::size_t>(layer)];
}

void LayerMask::SetLayerName(int layer, std::string name) {
    if (layer < 0 || layer >= kLayerCount) {
        Log::Error("[LayerMask] layer " + std::to_string(layer) + " is out of 0..31; name '" + name +
                   "' ignored");
        return;
    }
    Names()[static_cast<std::size_t>(layer)] = std::move(name);
}

LayerMask LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    LayerMask mask;
    for (auto name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) {
            Log::Warning("[LayerMask] no layer named '" + std::string(name) + "'");
            continue;
        }
        // "Default" (0) and "UI" (5) give 1 | 32 = 33; repeating a name changes nothing.
        mask.value |= 1u << layer;
    }
    return mask;
}

} // namespace stopgo::platform

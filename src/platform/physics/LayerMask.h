#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace stopgo::platform {

// A set of collision layers (bit n = layer n), as the engine's layer masks. The layer name table is
// class-level: built-in names "Default" 0, "TransparentFX" 1, "Ignore Raycast" 2, "Water" 4, "UI" 5;
// every other slot is free for the game to name at start-up.
struct LayerMask {
    static constexpr int kLayerCount = 32;

    std::uint32_t value = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::uint32_t bits) : value(bits) {}

    constexpr bool Contains(int layer) const {
        return layer >= 0 && layer < kLayerCount && (value & (1u << layer)) != 0;
    }
    static constexpr LayerMask FromLayer(int layer) {
        return layer >= 0 && layer < kLayerCount ? LayerMask(1u << layer) : LayerMask();
    }
    constexpr bool operator==(const LayerMask&) const = default;
    constexpr LayerMask operator|(LayerMask other) const { return LayerMask(value | other.value); }

    // The layer named so, or -1.
    static int NameToLayer(std::string_view name);
    // The name of a layer; empty for a free slot or a layer out of 0..31.
    static const std::string& LayerToName(int layer);
    // Names a slot (an empty name frees it). A layer out of 0..31 is logged and ignored.
    static void SetLayerName(int layer, std::string name);
    // The mask of the named layers; an unknown name is logged and left out.
    static LayerMask GetMask(std::initializer_list<std::string_view> names);
    template <class... Names> static LayerMask GetMask(const Names&... names) {
        return GetMask({std::string_view(names)...});
    }
};

} // namespace stopgo::platform

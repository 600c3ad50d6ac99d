#pragma once

#include <cstdint>
#include <string_view>

namespace stopgo::platform {

// A shader property named by text ("_Color"), compared by a 32-bit FNV-1a hash of the name. It holds
// no class-level table, so ids kept in class-level constants stay valid across resets, and the
// backend finds a uniform by hashing its name the same way.
struct PropertyId {
    std::uint32_t value = 0;

    constexpr PropertyId() = default;
    constexpr PropertyId(std::string_view name) : value(Hash(name)) {}
    constexpr PropertyId(const char* name) : PropertyId(std::string_view(name)) {}

    constexpr bool operator==(const PropertyId&) const = default;

    static constexpr std::uint32_t Hash(std::string_view name) {
        std::uint32_t h = 2166136261u;
        for (char c : name) {
            h ^= static_cast<std::uint8_t>(c);
            h *= 16777619u;
        }
        return h;
    }

    // The main colour ("_Color"): a material's base colour, the usual per-renderer tint.
    static constexpr PropertyId Color() { return PropertyId("_Color"); }
    static constexpr PropertyId EmissionColor() { return PropertyId("_EmissionColor"); }
};

} // namespace stopgo::platform

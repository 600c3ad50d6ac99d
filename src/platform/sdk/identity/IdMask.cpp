/*
 * Reduces an id to a 32-bit hash label, the same for equal ids.
 */
#include "platform/sdk/identity/IdMask.h"

#include <cstdint>
#include <cstdio>

namespace stopgo::platform {

std::string IdMask::Mask(std::string_view id) {
    if (id.empty()) {
        return "<empty>";
    }
    std::uint32_t hash = 2166136261u; // FNV-1a
    for (const char c : id) {
        // The cast keeps bytes above 127 from sign-extending into the hash's upper bits.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
    }
    char text[16];
    std::snprintf(text, sizeof text, "id#%08x", static_cast<unsigned>(hash));
    return text;
}

} // namespace stopgo::platform

/*
 * Hands each static draw to one of two function-local streams, built on first use from the default
 * seed. A hook registered at start-up lets StaticReset put both back to that seed.
 */
#include "platform/core/Random.h"

#include "platform/core/StaticReset.h"

namespace stopgo::platform {

namespace {
constexpr std::uint64_t kDefaultSeed = 0x5709'60ull;
// Keeps the cosmetic stream apart from the gameplay one for the same seed.
constexpr std::uint64_t kCosmeticSalt = 0xC05'3E71Cull;

// Can run before main because the seeds are constexpr and StaticReset builds its list on first
// use.
[[maybe_unused]] StaticResetHook g_reset{[] { Random::SetSeed(kDefaultSeed); }};
} // namespace

RandomStream& Random::Gameplay() {
    static RandomStream stream(kDefaultSeed);
    return stream;
}

RandomStream& Random::Cosmetic() {
    static RandomStream stream(kDefaultSeed ^ kCosmeticSalt);
    return stream;
}

// Both streams restart together, so one seed value fixes the gameplay and cosmetic sequences.
void Random::SetSeed(std::uint64_t seed) {
    Gameplay().SetSeed(seed);
    Cosmetic().SetSeed(seed ^ kCosmeticSalt);
}

std::uint64_t Random::NextBits() {
    return Gameplay().NextBits();
}

int Random::Range(int minInclusive, int maxExclusive) {
    return Gameplay().Range(minInclusive, maxExclusive);
}

float Random::Value() {
    return Gameplay().Value();
}

float Random::Range(float minInclusive, float maxInclusive) {
    return Gameplay().Range(minInclusive, maxInclusive);
}

} // namespace stopgo::platform

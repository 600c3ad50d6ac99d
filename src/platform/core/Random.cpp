#include "platform/core/Random.h"

#include "platform/core/StaticReset.h"

namespace stopgo::platform {

namespace {
// splitmix64 seeding a xoshiro256**: small, fast and identical on every platform.
struct Xoshiro {
    std::uint64_t s[4];
};

std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

Xoshiro Seeded(std::uint64_t seed) {
    Xoshiro r{};
    for (auto& word : r.s) {
        word = SplitMix(seed);
    }
    return r;
}

Xoshiro& State() {
    static Xoshiro state = Seeded(0x5709'60ull);
    static StaticResetHook hook{[] { State() = Seeded(0x5709'60ull); }};
    return state;
}
} // namespace

void Random::SetSeed(std::uint64_t seed) { State() = Seeded(seed); }

std::uint64_t Random::NextBits() {
    auto& s = State().s;
    const std::uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextBits() % span));
}

float Random::Value() {
    // 24 random bits over 2^24 - 1 so both ends are reachable.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace stopgo::platform

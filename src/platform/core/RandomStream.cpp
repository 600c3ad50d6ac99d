/*
 * Expands one 64-bit seed into four state words, then steps that state once for each draw. The
 * integer and float draws all go through NextBits, so the order of calls decides which value each
 * caller gets.
 */
#include "platform/core/RandomStream.h"

namespace stopgo::platform {

namespace {
// Advances x through the reference, so SetSeed's four calls give four different words.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
} // namespace

void RandomStream::SetSeed(std::uint64_t seed) {
    for (auto& word : _s) {
        word = SplitMix(seed);
    }
}

std::uint64_t RandomStream::NextBits() {
    const std::uint64_t result = Rotl(_s[1] * 5, 7) * 9;
    // Taken before _s[1] is mixed below; the later xor needs the old value.
    const std::uint64_t t = _s[1] << 17;
    _s[2] ^= _s[0];
    _s[3] ^= _s[1];
    _s[1] ^= _s[2];
    _s[0] ^= _s[3];
    _s[2] ^= t;
    _s[3] = Rotl(_s[3], 45);
    return result;
}

int RandomStream::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    // Widened first: INT_MIN to INT_MAX spans 4294967295, which overflows int. An empty range has
    // already returned without using a draw.
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(NextBits() % span));
}

float RandomStream::Value() {
    // 24 random bits over 2^24 - 1 so both ends are reachable.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomStream::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Value();
}

} // namespace stopgo::platform

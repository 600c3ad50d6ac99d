/*
 * Produces repeatable numbers from a 55-entry table that the constructor fills from the seed.
 * InternalSample is the single place where the table and its two cursors advance, and the other
 * instance methods scale its result. Equal seeds therefore give equal sequences only if the same
 * calls are made in the same order. The vector Range draws from the engine's source instead and
 * leaves this state untouched.
 */
#include "toolkit/random/CRandom.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <cstdlib>
#include <limits>

namespace stopgo::toolkit {

namespace {
constexpr std::int32_t kMBig = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMSeed = 161803398;

// The reference generator relies on 32-bit wrap-around in its seeding.
std::int32_t WrappingSub(std::int32_t a, std::int32_t b) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
} // namespace

CRandom::CRandom() : CRandom(static_cast<int>(platform::Random::NextBits() & 0x7FFFFFFFu)) {}

CRandom::CRandom(int seed) {
    // The absolute value of the lowest int does not fit in an int, so it is replaced. Seeds 5 and
    // -5 give the same sequence.
    const std::int32_t subtraction =
        seed == std::numeric_limits<std::int32_t>::min() ? kMBig : std::abs(seed);
    std::int32_t mj = kMSeed - subtraction;
    _seedArray[55] = mj;
    std::int32_t mk = 1;
    for (int i = 1; i < 55; ++i) {
        // Steps of 21 modulo 55 visit 21, 42, 8 and so on, reaching each index from 1 to 54 once;
        // entry 55 is already set.
        const int ii = (21 * i) % 55;
        _seedArray[ii] = mk;
        mk = WrappingSub(mj, mk);
        if (mk < 0) {
            mk += kMBig;
        }
        mj = _seedArray[ii];
    }
    for (int k = 1; k < 5; ++k) {
        for (int i = 1; i < 56; ++i) {
            // The passes work in place, so order matters: at i = 25 the partner is entry 1,
            // already changed in this pass.
            _seedArray[i] = WrappingSub(_seedArray[i], _seedArray[1 + (i + 30) % 55]);
            if (_seedArray[i] < 0) {
                _seedArray[i] += kMBig;
            }
        }
    }
}

int CRandom::InternalSample() {
    int next = _inext;
    int nextp = _inextp;
    if (++next >= 56) {
        next = 1;
    }
    if (++nextp >= 56) {
        nextp = 1;
    }
    // The first draw uses entries 1 and 22. Both cursors wrap from 55 to 1, skipping entry 0.
    std::int32_t value = WrappingSub(_seedArray[next], _seedArray[nextp]);
    // Keeps the result below kMBig, so NextDouble stays below 1.
    if (value == kMBig) {
        --value;
    }
    if (value < 0) {
        value += kMBig;
    }
    _seedArray[next] = value;
    _inext = next;
    _inextp = nextp;
    return value;
}

double CRandom::SampleForLargeRange() {
    int result = InternalSample();
    // A second draw picks the sign, so each call uses two samples. The shifted value runs from 0
    // to 2 * kMBig - 2, and the divisor is one larger, which keeps the quotient below 1.
    if (InternalSample() % 2 == 0) {
        result = -result;
    }
    double d = result;
    d += kMBig - 1;
    d /= 2.0 * kMBig - 1;
    return d;
}

int CRandom::Next() {
    return InternalSample();
}

int CRandom::Next(int maxValue) {
    if (maxValue < 0) {
        platform::Log::Error("[CRandom] Next: negative maximum; returning 0");
        return 0;
    }
    return static_cast<int>(NextDouble() * maxValue);
}

double CRandom::NextDouble() {
    return InternalSample() * (1.0 / kMBig);
}

int CRandom::Range(int min, int max) {
    if (max < min) {
        platform::Log::Error("[CRandom] Range: maximum below minimum; returning the minimum");
        return min;
    }
    // Computed in 64 bits because -2000000000 to 2000000000 spans 4000000000, beyond an int. A
    // single sample has too few distinct values for such a span, hence the second path.
    const std::int64_t range = static_cast<std::int64_t>(max) - min;
    if (range <= kMBig) {
        return static_cast<int>(NextDouble() * static_cast<double>(range)) + min;
    }
    return static_cast<int>(static_cast<std::int64_t>(SampleForLargeRange() * static_cast<double>(range)) +
                            min);
}

float CRandom::Range(float min, float max) {
    return static_cast<float>(NextDouble() * (static_cast<double>(max) - min) + min);
}

glm::vec3 CRandom::Range(glm::vec3 min, glm::vec3 max) {
    return {platform::Random::Range(min.x, max.x), platform::Random::Range(min.y, max.y),
            platform::Random::Range(min.z, max.z)};
}

} // namespace stopgo::toolkit

/*
 * Checks CRandom, a seeded generator meant to repeat a known sequence for a given seed. Fixed
 * values tie it to its reference, replays show that the seed alone decides the sequence, and loops
 * of draws check the bounds of each kind of range. Bad bounds must be logged and still give a
 * usable value.
 */
#include "toolkit/random/CRandom.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace stopgo;
using toolkit::CRandom;

namespace {
// Takes the generator by value, so the caller's copy does not advance.
std::vector<int> Sequence(CRandom random, int count) {
    std::vector<int> values;
    for (int i = 0; i < count; ++i) {
        values.push_back(random.Next());
    }
    return values;
}
} // namespace

TEST(CRandom, ASeedGivesTheReferenceGeneratorsSequence) {
    // The first values of the managed runtime's Random(0) and Random(42).
    EXPECT_EQ(Sequence(CRandom(0), 3), (std::vector<int>{1559595546, 1755192844, 1649316166}));
    EXPECT_EQ(Sequence(CRandom(42), 3), (std::vector<int>{1434747710, 302596119, 269548474}));
}

TEST(CRandom, EqualSeedsReplayAndExtremeSeedsWork) {
    EXPECT_EQ(Sequence(CRandom(123), 20), Sequence(CRandom(123), 20));
    EXPECT_NE(Sequence(CRandom(123), 20), Sequence(CRandom(124), 20));
    EXPECT_EQ(Sequence(CRandom(-7), 5), Sequence(CRandom(7), 5)) << "the seed's sign is dropped";
    // The minimum int has no positive counterpart, so dropping its sign by plain negation would
    // overflow.
    for (int seed : {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()}) {
        CRandom random(seed);
        for (int i = 0; i < 100; ++i) {
            const int value = random.Next();
            EXPECT_GE(value, 0);
            EXPECT_LT(value, std::numeric_limits<int>::max());
        }
    }
}

TEST(CRandom, TheDefaultSeedComesFromTheEngineSource) {
    platform::Random::SetSeed(77);
    const auto first = Sequence(CRandom(), 5);
    // Resetting the engine's seed must give the next default-built generator the same seed as
    // before.
    platform::Random::SetSeed(77);
    EXPECT_EQ(Sequence(CRandom(), 5), first);
}

TEST(CRandom, DrawsStayInTheirRanges) {
    CRandom random(9);
    for (int i = 0; i < 1000; ++i) {
        const int below = random.Next(10);
        EXPECT_GE(below, 0);
        EXPECT_LT(below, 10);
        const double unit = random.NextDouble();
        EXPECT_GE(unit, 0.0);
        EXPECT_LT(unit, 1.0);
        const int ranged = random.Range(-5, 5);
        EXPECT_GE(ranged, -5);
        EXPECT_LT(ranged, 5);
        // The span is 4294967295, too wide for an int, so the draw needs wider arithmetic. Only
        // the upper bound is worth checking, as no int lies below the lower one.
        const int wide = random.Range(std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
        EXPECT_LT(wide, std::numeric_limits<int>::max());
        const float f = random.Range(1.5f, 2.5f);
        EXPECT_GE(f, 1.5f);
        // The float range may include its upper bound, unlike the int range above.
        EXPECT_LE(f, 2.5f);
    }
    const glm::vec3 v = CRandom::Range(glm::vec3(0, 1, 2), glm::vec3(0, 2, 4));
    // Each component has its own bounds; x has equal ones and can only be 0.
    EXPECT_EQ(v.x, 0.f);
    EXPECT_GE(v.y, 1.f);
    EXPECT_LE(v.z, 4.f);
}

TEST(CRandom, BadBoundsAreLoggedAndGiveTheLowerBound) {
    int errors = 0;
    platform::Log::SetSink(
        [&](platform::LogLevel level, std::string_view) { errors += level == platform::LogLevel::Error; });
    CRandom random(1);
    EXPECT_EQ(random.Range(5, 2), 5);
    EXPECT_EQ(random.Next(-3), 0);
    EXPECT_EQ(random.Range(4, 4), 4);
    platform::Log::SetSink({});
    // Range(4, 4) is empty but not reversed, so it returns 4 without an error; the other two calls
    // log one each.
    EXPECT_EQ(errors, 2);
}

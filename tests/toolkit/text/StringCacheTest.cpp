/*
 * Checks a cache that turns whole numbers into text and hands out references to the stored
 * strings. The tests compare addresses as well as content, since a repeated value must give the
 * very same object. The memory figures are exact, so they need a cache that is empty when the test
 * starts.
 */
#include "toolkit/text/StringCache.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using namespace stopgo;
using toolkit::StringCache;

TEST(StringCache, GivesTheSameTextObjectForTheSameValue) {
    // Held by reference across the growth below, so it would dangle if the cache moved its
    // strings.
    const std::string& five = StringCache::CachedString(5);
    EXPECT_EQ(five, "5");
    EXPECT_EQ(&StringCache::CachedString(5), &five);
    EXPECT_EQ(&StringCache::CachedString(std::int64_t{5}), &five) << "ints and longs share one cache";
    for (int i = 0; i < 1000; ++i) {
        StringCache::CachedString(i * 7); // growing the cache must not move the texts handed out
    }
    EXPECT_EQ(&StringCache::CachedString(5), &five);
    EXPECT_EQ(five, "5");
}

TEST(StringCache, WritesPlainDecimalText) {
    EXPECT_EQ(StringCache::CachedString(0), "0");
    EXPECT_EQ(StringCache::CachedString(-12), "-12");
    EXPECT_EQ(StringCache::CachedString(1234567), "1234567") << "no group separators";
    // The smallest value has no positive counterpart in 64 bits, so code that negates first and
    // then writes digits would overflow.
    EXPECT_EQ(StringCache::CachedString(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(StringCache::CachedString(std::numeric_limits<int>::max()), "2147483647");
}

TEST(StringCache, BooleansAreLowerCase) {
    EXPECT_EQ(StringCache::CachedString(true), "true");
    EXPECT_EQ(StringCache::CachedString(false), "false");
    EXPECT_EQ(StringCache::CalculateMemory(), 0) << "booleans are not cached";
}

TEST(StringCache, MemoryCountsKeysAndUtf16TextAndPurgeEmptiesIt) {
    StringCache::CachedString(5);   // 4 + 2
    StringCache::CachedString(-12); // 4 + 6
    StringCache::CachedString(5);
    // 4 for each key and 2 for each character: "5" takes 6 and "-12" takes 10. The repeated 5 adds
    // nothing.
    EXPECT_EQ(StringCache::CalculateMemory(), 16);
    StringCache::PurgeCache();
    EXPECT_EQ(StringCache::CalculateMemory(), 0);
    EXPECT_EQ(StringCache::CachedString(5), "5");
}

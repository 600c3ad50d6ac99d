#include "consent/UnicodeToKruti.h"

#include <gtest/gtest.h>

namespace stopgo::test {
namespace {

using consent::UnicodeToKruti;

TEST(UnicodeToKrutiTest, TheTableHasItsPairs) {
    EXPECT_EQ(UnicodeToKruti::ArrayOne().size(), 170u);
    EXPECT_EQ(UnicodeToKruti::ArrayTwo().size(), 170u);
}

TEST(UnicodeToKrutiTest, WordsBecomeTheLegacyFontsCodes) {
    struct Case {
        const char* unicode;
        const char* kruti;
    };
    const Case cases[] = {
        {"क", "d"},           {"कि", "fd"},        // the short i moves before its consonant
        {"हिन्दी", "fgUnh"},   {"पत्रिका", "if=dk"}, // ... and before the half consonant joined to it
        {"धर्म", "/keZ"},                           // the reph goes after its syllable
        {"कार्य", "dk;Z"},     {"स्वीकार करें", "Lohdkj djsa"},
        {"१२३।", "ƒ„…A"},     {"", ""},
        {"StopGo", "StopGo"}, {"ि", "f"}, // a sign with nothing before it stays a sign
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UnicodeToKruti::Convert(c.unicode), c.kruti) << c.unicode;
    }
}

TEST(UnicodeToKrutiTest, ReplaceFirstOccurrenceReplacesOnlyTheFirst) {
    EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence(U"abab", U"ab", U"x"), U"xab");
    EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence(U"abab", U"zz", U"x"), U"abab");
    EXPECT_EQ(UnicodeToKruti::ReplaceFirstOccurrence(U"abab", U"", U"x"), U"abab");
}

} // namespace
} // namespace stopgo::test

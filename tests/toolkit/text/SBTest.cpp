/*
 * Checks a static text builder whose one buffer is shared by every call: Append extends it,
 * AppendNew replaces its content, and ToStringClear returns the text and empties it.
 */
#include "toolkit/text/SB.h"

#include <gtest/gtest.h>

#include <cstdint>

using namespace stopgo;
using toolkit::SB;

TEST(SB, BuildsOneSharedTextAndClearsOnRequest) {
    SB::AppendNew("Level ");
    SB::Append(std::uint64_t{12});
    SB::Append(" x");
    SB::Append(0.1f);
    EXPECT_EQ(SB::GetString(), "Level 12 x0.1");
    EXPECT_EQ(SB::ToStringClear(), "Level 12 x0.1");
    EXPECT_EQ(SB::GetString(), "");

    SB::Append("left over");
    SB::AppendNew(-3);
    EXPECT_EQ(SB::GetString(), "-3") << "AppendNew starts a new text";
    SB::AppendNew(2.5f);
    SB::Append(7u);
    // The float 2.5 and the unsigned 7 are joined with no separator.
    EXPECT_EQ(SB::GetString(), "2.57");
    SB::Clear();
    EXPECT_EQ(SB::GetString(), "");
}

#include "types/Nullable.h"
#include "types/NullableFloat.h"

#include <gtest/gtest.h>

using namespace stopgo::types;

TEST(Nullable, WithoutAValueReadsAsTheDefault) {
    NullableFloat wrapper;
    wrapper.value = 3.f; // a file may carry a value with "hasValue": false
    EXPECT_FALSE(wrapper.HasValue());
    EXPECT_EQ(wrapper.GetValue(), 0.f);
    EXPECT_EQ(wrapper.AsOptional(), std::nullopt);
    EXPECT_EQ(wrapper.ToString(), "null");
}

TEST(Nullable, SettingAValueAlwaysSetsTheFlag) {
    NullableFloat fromValue = 0.f;
    EXPECT_TRUE(fromValue.HasValue());
    NullableFloat wrapper;
    wrapper.SetValue(0.25f);
    EXPECT_TRUE(wrapper.GetHasValue());
    EXPECT_EQ(wrapper.Value(), 0.25f);
    wrapper.SetHasValue(false);
    EXPECT_EQ(wrapper.AsOptional(), std::nullopt);
}

TEST(Nullable, TextFormIsInvariantAndLowerCaseForBool) {
    EXPECT_EQ(Utilities::Nullable<bool>(true).ToString(), "true");
    EXPECT_EQ(Utilities::Nullable<bool>(false).ToString(), "false");
    EXPECT_EQ(NullableFloat(0.1f).ToString(), "0.1");
    EXPECT_EQ(Utilities::Nullable<int>(-12).ToString(), "-12");
    EXPECT_EQ(Utilities::Nullable<std::string>(std::string("abc")).ToString(), "abc");
}

/*
 * Checks the value-plus-flag wrappers: the flag decides whether the value counts, setting a value
 * raises the flag, and the text form is plain. ExpectWrapper then takes each named wrapper through
 * the same path, from empty to holding a value, then to JSON and back, so the wrappers stay
 * interchangeable in files.
 */
#include "types/Nullable.h"
#include "platform/json/JsonRead.h"
#include "platform/json/JsonWrite.h"
#include "types/NullableBoolean.h"
#include "types/NullableFloat.h"
#include "types/NullableInteger.h"
#include "types/NullableQuaternion.h"
#include "types/NullableString.h"
#include "types/NullableVector2.h"
#include "types/NullableVector3.h"
#include "types/NullableVector4.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using namespace stopgo::types;

TEST(Nullable, WithoutAValueReadsAsTheDefault) {
    NullableFloat wrapper;
    // The field is written directly, which leaves the flag down. The stored 3 must then be
    // ignored: GetValue gives 0, not 3.
    wrapper.value = 3.f; // a file may carry a value with "hasValue": false
    EXPECT_FALSE(wrapper.HasValue());
    EXPECT_EQ(wrapper.GetValue(), 0.f);
    EXPECT_EQ(wrapper.AsOptional(), std::nullopt);
    EXPECT_EQ(wrapper.ToString(), "null");
}

TEST(Nullable, SettingAValueAlwaysSetsTheFlag) {
    // Zero equals the default, so the flag is the one thing that tells a set 0 from no value.
    NullableFloat fromValue = 0.f;
    EXPECT_TRUE(fromValue.HasValue());
    NullableFloat wrapper;
    wrapper.SetValue(0.25f);
    EXPECT_TRUE(wrapper.GetHasValue());
    EXPECT_EQ(wrapper.Value(), 0.25f);
    // The flag can be lowered on its own, and the wrapper then reads as empty although 0.25 was
    // set before.
    wrapper.SetHasValue(false);
    EXPECT_EQ(wrapper.AsOptional(), std::nullopt);
}

TEST(Nullable, TextFormIsInvariantAndLowerCaseForBool) {
    EXPECT_EQ(Utilities::Nullable<bool>(true).ToString(), "true");
    EXPECT_EQ(Utilities::Nullable<bool>(false).ToString(), "false");
    // 0.1 has no exact float form; the text must be the short "0.1", not a longer run of digits.
    EXPECT_EQ(NullableFloat(0.1f).ToString(), "0.1");
    EXPECT_EQ(Utilities::Nullable<int>(-12).ToString(), "-12");
    EXPECT_EQ(Utilities::Nullable<std::string>(std::string("abc")).ToString(), "abc");
}

namespace {
// Each named wrapper: empty it reads as null; holding a value it gives it back whole, as text and
// through the file's {"value", "hasValue"} object.
template <class W, class T> void ExpectWrapper(const T& held, const std::string& text) {
    // Puts the expected text into the failure message, since the same lines run for each wrapper
    // type.
    SCOPED_TRACE(text);
    const W empty;
    EXPECT_FALSE(empty.HasValue());
    EXPECT_EQ(empty.ToString(), "null");
    EXPECT_EQ(static_cast<std::optional<T>>(empty), std::nullopt);

    const W wrapper = held;
    EXPECT_TRUE(wrapper.HasValue());
    EXPECT_EQ(wrapper.GetValue(), held);
    EXPECT_EQ(static_cast<std::optional<T>>(wrapper), std::optional<T>(held));
    EXPECT_EQ(wrapper.ToString(), text);

    const stopgo::platform::Json written = stopgo::platform::JsonWrite::Value(wrapper);
    EXPECT_TRUE(written.contains("value"));
    // The false is just the fallback for an absent key, so a missing "hasValue" fails here as well
    // as a false one.
    EXPECT_EQ(written.value("hasValue", false), true);
    // Starts empty, so an equal result can come only from what was read out of the JSON.
    W read;
    ASSERT_TRUE(stopgo::platform::JsonRead::Value(written, read));
    EXPECT_EQ(read, wrapper);
}
} // namespace

TEST(Nullable, EveryNamedWrapperHasTheSameLayout) {
    ExpectWrapper<NullableString>(std::string("Level"), "Level");
    ExpectWrapper<NullableInteger>(-7, "-7");
    ExpectWrapper<NullableFloat>(2.5f, "2.5");
    ExpectWrapper<NullableBoolean>(true, "true");
    ExpectWrapper<NullableVector2>(glm::vec2(1.f, -0.5f), "(1, -0.5)");
    ExpectWrapper<NullableVector3>(glm::vec3(1.f, 2.f, 3.25f), "(1, 2, 3.25)");
    ExpectWrapper<NullableVector4>(glm::vec4(0.f, 1.f, 0.5f, 1.f), "(0, 1, 0.5, 1)");
    // glm's constructor takes w first, while the text lists x, y, z, w: the 1 given first is
    // printed last.
    ExpectWrapper<NullableQuaternion>(glm::quat(1.f, 0.f, 0.f, 0.f), "(0, 0, 0, 1)");

    const NullableString nothing = std::nullopt;
    EXPECT_FALSE(nothing.HasValue());
    // Built from an empty string the flag is up, built from nullopt it is down. Code that tests
    // for emptiness instead of the flag would mix the two.
    const NullableString emptyText = std::string();
    EXPECT_TRUE(emptyText.HasValue()) << "an empty text is a value";
}

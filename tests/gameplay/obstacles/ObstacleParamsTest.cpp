/*
 * Checks the semicolon-separated parameter texts of the obstacle kinds: the defaults they write,
 * the fields a text lands in, and what survives an empty or malformed text. The obstacle tests put
 * a component on a fresh game object through Make and then go through SetParams and GetParams,
 * while the last test drives ObstacleParamsReader directly. TextCases and ExpectTextsReadBack are
 * shared by two tests, one under the locale the process already has and one with a German locale
 * held in place, so both run identical checks.
 */
#include "gameplay/obstacles/ObstacleParamsReader.h"
#include "support/GermanLocale.h"
#include "gameplay/obstacles/ObstacleType1.h"
#include "gameplay/obstacles/ObstacleType2.h"
#include "gameplay/obstacles/ObstacleType3.h"
#include "gameplay/obstacles/ObstacleType4.h"
#include "gameplay/obstacles/ObstacleType5.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <clocale>
#include <functional>
#include <locale>
#include <stdexcept>
#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::gameplay;

namespace {

// Each call creates another game object, so values set on one obstacle cannot leak into the next
// check.
template <class T> T& Make() {
    return platform::GameObject::Create("Obstacle").AddComponent<T>();
}

TEST(ObstacleParams, EachKindWritesItsClassDefaultsInItsOrder) {
    EXPECT_EQ(Make<ObstacleType1>().GetParams(), "10;0;0;0");
    EXPECT_EQ(Make<ObstacleType2>().GetParams(), "0;0;0;0;0");
    EXPECT_EQ(Make<ObstacleType3>().GetParams(), "1;0;0;0;1");
    EXPECT_EQ(Make<ObstacleType4>().GetParams(), "-0.5;0.5;5;1");
    EXPECT_EQ(Make<ObstacleType5>().GetParams(), "72;True");
    // The base kind has no text of its own: its result tests false, where the kinds above hold a
    // string.
    EXPECT_FALSE(Make<ObstacleGeneric>().GetParams());
}

// Each kind's text, read and written back: the values land in their fields and come out in the same
// form, whatever the process locale says about decimal points.
struct TextCase {
    const char* kind;
    // A factory rather than an obstacle, because the list below is static: the component is
    // created when a case runs, not when the list is first built.
    std::function<ObstacleGeneric&()> make;
    const char* text;
    // Differs from text just for Type5: "72.5;false;9" comes back as "72.5;False", with the bool
    // in its written form and the extra third value dropped.
    const char* written;
};

const std::vector<TextCase>& TextCases() {
    static const std::vector<TextCase> cases{
        {"Type1", []() -> ObstacleGeneric& { return Make<ObstacleType1>(); }, "2.5;0;360;-90", "2.5;0;360;-90"},
        {"Type2", []() -> ObstacleGeneric& { return Make<ObstacleType2>(); }, "0.5;0.25;1.5;3.2;0.75",
         "0.5;0.25;1.5;3.2;0.75"},
        {"Type3", []() -> ObstacleGeneric& { return Make<ObstacleType3>(); }, "0.4;0;0;75;0.8", "0.4;0;0;75;0.8"},
        {"Type4", []() -> ObstacleGeneric& { return Make<ObstacleType4>(); }, "-1;0.25;3.5;2", "-1;0.25;3.5;2"},
        {"Type5", []() -> ObstacleGeneric& { return Make<ObstacleType5>(); }, "72.5;false;9", "72.5;False"},
    };
    return cases;
}

void ExpectTextsReadBack() {
    for (const auto& c : TextCases()) {
        ObstacleGeneric& obstacle = c.make();
        std::string problem;
        EXPECT_TRUE(obstacle.SetParams(c.text, &problem)) << c.kind << ": " << problem;
        EXPECT_EQ(obstacle.GetParams(), c.written) << c.kind;
    }
    // The loop compares text with text, so two fields swapped in both reading and writing would
    // pass it. The getters below pin which position feeds which field.
    auto& one = Make<ObstacleType1>();
    ASSERT_TRUE(one.SetParams("2.5;0;360;-90"));
    EXPECT_FLOAT_EQ(one.RotationDuration(), 2.5f);
    // Values 2 to 4 are x, y and z of the angle: 0, 360, -90.
    EXPECT_EQ(one.RotateAngle(), glm::vec3(0.f, 360.f, -90.f));
    auto& three = Make<ObstacleType3>();
    ASSERT_TRUE(three.SetParams("0.4;0;0;75;0.8"));
    // Here the wait time is the fifth value, after the three angles.
    EXPECT_FLOAT_EQ(three.WaitTime(), 0.8f);
    EXPECT_EQ(three.RotateAngle(), glm::vec3(0.f, 0.f, 75.f));
    auto& four = Make<ObstacleType4>();
    ASSERT_TRUE(four.SetParams("-1;0.25;3.5;2"));
    EXPECT_FLOAT_EQ(four.MaxHeight(), 0.25f);
    EXPECT_FLOAT_EQ(four.PhaseShiftSpeed(), 2.f);
}

TEST(ObstacleParams, TextsReadBackToTheSameValues) {
    ExpectTextsReadBack();
}

TEST(ObstacleParams, TextsReadBackToTheSameValuesUnderACommaDecimalLocale) {
    // Stays in scope to the end of the test, so the shared checks and the comma check below both
    // run under it.
    stopgo::test::GermanLocale german;
    if (!german.Active()) {
        GTEST_SKIP() << "de_DE.UTF-8 is not installed";
    }
    ExpectTextsReadBack();
    // A comma is still no decimal point in a parameter text.
    std::string problem;
    EXPECT_FALSE(Make<ObstacleType1>().SetParams("2,5;0;360;0", &problem));
    // Values are counted from 1 in the message, and the refused piece is quoted as it stood in the
    // text.
    EXPECT_EQ(problem, "value 1 (\"2,5\") is not a number");
}

TEST(ObstacleParams, JawsReadSqueezeTimeBeforeWaitTime) {
    auto& jaws = Make<ObstacleType2>();
    // Five different numbers, so exchanging two fields shows up: the second value, 0.2, must be
    // the squeeze and the third, 1.5, the wait.
    ASSERT_TRUE(jaws.SetParams("0.5;0.2;1.5;2.8;0.75"));
    EXPECT_FLOAT_EQ(jaws.TimeToRetract(), 0.5f);
    EXPECT_FLOAT_EQ(jaws.TimeToSqueeze(), 0.2f);
    EXPECT_FLOAT_EQ(jaws.TimeToWait(), 1.5f);
    EXPECT_FLOAT_EQ(jaws.RetractedDistance(), 2.8f);
    EXPECT_FLOAT_EQ(jaws.Delay(), 0.75f);
}

TEST(ObstacleParams, SpinnerReadsBoolsInAnyCaseAndIgnoresExtraValues) {
    auto& spinner = Make<ObstacleType5>();
    ASSERT_TRUE(spinner.SetParams("90;False;9"));
    EXPECT_FLOAT_EQ(spinner.RotationSpeed(), 90.f);
    EXPECT_FALSE(spinner.Clockwise());
    // The same spinner is read a second time, so this also shows that a later text replaces the
    // False set by the first.
    ASSERT_TRUE(spinner.SetParams("72;true"));
    EXPECT_TRUE(spinner.Clockwise());
    EXPECT_EQ(spinner.GetParams(), "72;True");
}

TEST(ObstacleParams, AnEmptyTextKeepsTheTemplateValues) {
    auto& spinner = Make<ObstacleType5>();
    ASSERT_TRUE(spinner.SetParams("40;False"));
    // Succeeds instead of reporting value 1 as missing. The values were moved off the defaults 72
    // and True first, so a reset to defaults would be noticed.
    EXPECT_TRUE(spinner.SetParams(""));
    EXPECT_EQ(spinner.GetParams(), "40;False");
}

TEST(ObstacleParams, AMalformedTextKeepsTheValuesReadBeforeTheBadOne) {
    struct Case {
        const char* text;
        const char* problem;
    };
    // Each text starts with a good 3, which must be stored before the failure further on. Two
    // separators in a row make an empty third value, which is "not a number", while a text that
    // ends early is "missing". A leading space is refused, not skipped.
    const Case cases[] = {
        {"3;1,5;0;0", "value 2 (\"1,5\") is not a number"},
        {"3;45", "value 3 (a number) is missing"},
        {"3;45;;0", "value 3 (\"\") is not a number"},
        {"3;45; 1;0", "value 3 (\" 1\") is not a number"},
    };
    for (const auto& c : cases) {
        auto& bar = Make<ObstacleType1>();
        std::string problem;
        EXPECT_FALSE(bar.SetParams(c.text, &problem)) << c.text;
        EXPECT_EQ(problem, c.problem) << c.text;
        EXPECT_FLOAT_EQ(bar.RotationDuration(), 3.f) << c.text;
    }
    auto& spinner = Make<ObstacleType5>();
    std::string problem;
    EXPECT_FALSE(spinner.SetParams("50;yes", &problem));
    EXPECT_EQ(problem, "value 2 (\"yes\") is not True or False");
    EXPECT_FLOAT_EQ(spinner.RotationSpeed(), 50.f);
    // The refused "yes" leaves the default True in place, while the 50 before it has been stored.
    EXPECT_TRUE(spinner.Clockwise());
}

TEST(ObstacleParamsReader, NumbersAreReadWithoutTheLocale) {
    ObstacleParamsReader reader("1e3;-0.125;+2;nan");
    // The 7 is a marker: a failing read must leave its argument alone, and 7 would be lost if it
    // wrote a zero or a NaN.
    float a = 0, b = 0, c = 0, d = 7;
    EXPECT_TRUE(reader.ReadFloat(a) && reader.ReadFloat(b) && reader.ReadFloat(c));
    EXPECT_FLOAT_EQ(a, 1000.f);
    EXPECT_FLOAT_EQ(b, -0.125f);
    EXPECT_FLOAT_EQ(c, 2.f);
    // "nan" is refused here, although common C and C++ number parsers accept it.
    EXPECT_FALSE(reader.ReadFloat(d));
    EXPECT_FLOAT_EQ(d, 7.f);
    EXPECT_FALSE(reader.ReadFloat(d)); // stays failed
}

} // namespace

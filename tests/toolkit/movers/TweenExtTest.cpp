/*
 * Checks TweenExt::DoOperation for its MoveTowards kind and for a kind it does not know.
 * Three-component values move along the straight line to the target, while four-component values
 * move each channel on its own, so the two overloads need separate expectations.
 */
#include "toolkit/movers/TweenExt.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace stopgo;
using toolkit::TweenExt;
using toolkit::TweenType;

namespace {
// One step from current toward target, at most maxStep long.
struct StepCase {
    const char* name;
    glm::vec3 current;
    glm::vec3 target;
    float maxStep;
    glm::vec3 expected;
};

class TweenExtMoveTowards : public testing::TestWithParam<StepCase> {};
} // namespace

TEST_P(TweenExtMoveTowards, StepsStraightTowardTheTarget) {
    const auto& c = GetParam();
    const glm::vec3 result = TweenExt::DoOperation(TweenType::MoveTowards, c.current, c.target, c.maxStep);
    EXPECT_NEAR(result.x, c.expected.x, 1e-6f);
    EXPECT_NEAR(result.y, c.expected.y, 1e-6f);
    EXPECT_NEAR(result.z, c.expected.z, 1e-6f);
}

// FarAway has a distance of 5, so a step of 1 gives (3/5, 4/5, 0). AlreadyThere guards the zero
// distance, where normalising the direction would yield NaN.
INSTANTIATE_TEST_SUITE_P(Cases, TweenExtMoveTowards,
                         testing::Values(StepCase{"FarAway", {0, 0, 0}, {3, 4, 0}, 1.f, {0.6f, 0.8f, 0}},
                                         StepCase{
                                             "NearerThanAStep", {0, 0, 0}, {0.1f, 0, 0}, 1.f, {0.1f, 0, 0}},
                                         StepCase{"ExactlyOneStep", {1, 1, 1}, {1, 1, 3}, 2.f, {1, 1, 3}},
                                         StepCase{"AlreadyThere", {2, 2, 2}, {2, 2, 2}, 0.f, {2, 2, 2}},
                                         StepCase{"ZeroStep", {0, 0, 0}, {1, 0, 0}, 0.f, {0, 0, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TweenExt, FourComponentValuesStepChannelByChannel) {
    const glm::vec4 result = TweenExt::DoOperation(TweenType::MoveTowards, glm::vec4(0, 0, 1, 0.5f),
                                                   glm::vec4(1, -1, 1, 0.45f), 0.25f);
    // Both x and y move the full 0.25; a straight-line step would give only about 0.18 each. The
    // last channel is 0.05 away and lands on its target.
    EXPECT_EQ(result, glm::vec4(0.25f, -0.25f, 1, 0.45f));
}

TEST(TweenExt, AnUnknownKindIsRejected) {
    const auto unknown = static_cast<TweenType>(7);
    EXPECT_THROW(TweenExt::DoOperation(unknown, glm::vec3(0), glm::vec3(1), 1.f), std::out_of_range);
    EXPECT_THROW(TweenExt::DoOperation(unknown, glm::vec4(0), glm::vec4(1), 1.f), std::out_of_range);
}

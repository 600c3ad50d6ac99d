/*
 * Covers the JSON text of a moving coin at two levels: the parameter record, with its writing,
 * parsing and list of problems, and the coin component that takes such a text through SetParams.
 * The record tests need no scene, while the component test creates one game object to hold the
 * coin.
 */
#include "gameplay/pickups/PickUpMovingCoinParams.h"
#include "gameplay/pickups/PickupMovingCoin.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace stopgo;
using namespace stopgo::gameplay;

namespace {

TEST(PickUpMovingCoinParams, TheTextHasThePointsAndTheStartPointInFieldOrder) {
    PickUpMovingCoinParams params;
    params.Point2.Enabled = false;
    params.Point3.Position = {2.f, 0.f, 0.f};
    params.StartPoint = 3;
    // Written by hand from the record's fields.
    const std::string point =
        R"("Enabled":true,"WaitTime":1.0,"MoveToNextTime":1.0,)"
        R"("Position":{"x":0.0,"y":0.0,"z":0.0},"WorldPosition":{"x":0.0,"y":0.0,"z":0.0})";
    // The prefix "Enabled":true, is 15 characters long, so substr(15) keeps the rest of the point
    // and lets Point2 start with false instead.
    const std::string expected =
        R"({"Point1":{)" + point + R"(},"Point2":{"Enabled":false,)" + point.substr(15) +
        R"(},"Point3":{"Enabled":true,"WaitTime":1.0,"MoveToNextTime":1.0,)"
        R"("Position":{"x":2.0,"y":0.0,"z":0.0},"WorldPosition":{"x":0.0,"y":0.0,"z":0.0}},)"
        R"("StartPoint":3})";
    EXPECT_EQ(params.ToText(), expected);
    EXPECT_EQ(PickUpMovingCoinParams::Parse(expected, {}), params);
}

TEST(PickUpMovingCoinParams, ProblemsThatStopACoinFromMoving) {
    PickUpMovingCoinParams params;
    EXPECT_FALSE(params.Problem());
    params.StartPoint = 0;
    EXPECT_EQ(params.Problem(), "StartPoint 0 is not 1, 2 or 3");
    params.StartPoint = 2;
    // With StartPoint 2 the path uses point 2, so a move time of 0 there is a problem.
    params.Point2.MoveToNextTime = 0.f;
    EXPECT_EQ(params.Problem(), "Point2.MoveToNextTime is not above 0");
    // A disabled point off the path needs no move time.
    params.StartPoint = 1;
    // Point 2 still has a move time of 0; being disabled is what clears the problem.
    params.Point2.Enabled = false;
    EXPECT_FALSE(params.Problem());
}

TEST(PickupMovingCoin, ATextReplacesThePointsAndAMissingKeyKeepsItsValue) {
    auto& coin = platform::GameObject::Create("Coin").AddComponent<PickupMovingCoin>();
    ASSERT_TRUE(coin.SetParams(R"({"Point3":{"Enabled":false},"StartPoint":2})"));
    EXPECT_EQ(coin.StartPoint(), 2);
    EXPECT_FALSE(coin.Point3().Enabled);
    // Keys are merged inside a point too: Point3 was given just Enabled, so its wait time stays 1.
    EXPECT_FLOAT_EQ(coin.Point3().WaitTime, 1.f);
    EXPECT_TRUE(coin.SetParams("")); // empty: unchanged
    EXPECT_EQ(coin.StartPoint(), 2);
    std::string problem;
    // Valid JSON, but an array, so the text is refused as a whole.
    EXPECT_FALSE(coin.SetParams("[1]", &problem));
    EXPECT_EQ(problem, "the moving-coin text is not a JSON object");
}

} // namespace

/*
 * Ties the level record to its JSON text in both directions. One hand-written text serves as the
 * input of the reading test and as the exact output expected from the writer, so a renamed, moved
 * or dropped key shows up as a difference. The defaults are checked apart, because a key that a
 * file leaves out takes its value from the template record given to Read.
 */
#include "types/LevelData.h"
#include "platform/json/JsonRecord.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using platform::JsonRecord;
using types::LevelData;

namespace {
// Written by hand from the level file's key table: every key, in declaration order, floats in the
// writer's form (an integral float keeps ".0").
const std::string kLevelFile =
    R"({"levelId":7,"levelName":"lvl_007","levelType":1,)"
    R"("roadPoints":[{"autoHandles":true,"controlPointType":2,"distance":12.5,)"
    R"("autoHandleDistance":{"value":0.5,"hasValue":true},)"
    R"("handleIn":{"x":-1.0,"y":0.0,"z":0.0},"handleOut":{"x":1.0,"y":0.0,"z":0.0},"position":{"x":3.0,"y":0.0,"z":4.0}}],)"
    R"("obstacles":[{"position":{"x":1.0,"y":2.0,"z":3.0},"rotation":{"x":0.0,"y":90.0,"z":0.0},"scale":{"x":1.0,"y":1.0,"z":1.0},)"
    R"("id":4,"isActive":true,"obstacleParams":"1.5;2"}],)"
    R"("objects":[{"position":{"x":0.0,"y":0.0,"z":0.0},"rotation":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":2.0,"y":2.0,"z":2.0},)"
    R"("id":0,"isActive":false}],)"
    R"("pickUpObjects":[{"position":{"x":0.0,"y":0.0,"z":9.0},"rotation":{"x":0.0,"y":0.0,"z":0.0},"scale":{"x":1.0,"y":1.0,"z":1.0},)"
    R"("id":1,"isActive":true,"objectParams":null}],)"
    R"("interactableObjects":[],)"
    R"("planeDisabled":false,"planePos":{"x":0.0,"y":-1.0,"z":0.0},"planeRotation":{"x":0.0,"y":0.0,"z":0.0},)"
    R"("planeScale":{"x":10.0,"y":1.0,"z":10.0},)"
    R"("dottedExtrusionRangeFrom":{"value":0.1,"hasValue":true},"dottedExtrusionRangeTo":{"value":0.0,"hasValue":false}})";
} // namespace

TEST(LevelData, AFreshRecordHasEmptyListsAndTheDocumentedDefaults) {
    const LevelData level;
    EXPECT_EQ(level.levelType, types::LevelType::Normal);
    EXPECT_TRUE(level.roadPoints.empty() && level.obstacles.empty() && level.objects.empty() &&
                level.pickUpObjects.empty() && level.interactableObjects.empty());
    // The range ends are nullable, so a fresh record can tell "not set" from a range that starts
    // at 0.
    EXPECT_FALSE(level.dottedExtrusionRangeFrom.HasValue());
    const types::LevelObjectData object;
    // The defaults differ from zero on purpose of meaning: id 0 is a real id in the sample text,
    // and a scale of 0 would flatten the object to nothing.
    EXPECT_EQ(object.id, -1);
    EXPECT_EQ(object.scale, glm::vec3(1.f));
    EXPECT_EQ(types::SplineSegmentData{}.distance, -1.f);
}

TEST(LevelData, ReadsEveryKeyOfAHandWrittenLevelFile) {
    const LevelData level = JsonRecord::Read(kLevelFile, LevelData{}, "lvl_007");
    EXPECT_EQ(level.levelId, 7);
    EXPECT_EQ(level.levelName, "lvl_007");
    EXPECT_EQ(level.levelType, types::LevelType::Bonus);
    // The size is asserted rather than expected, because the lines below index element 0 and must
    // not run on an empty list.
    ASSERT_EQ(level.roadPoints.size(), 1u);
    EXPECT_TRUE(level.roadPoints[0].autoHandles);
    EXPECT_EQ(level.roadPoints[0].controlPointType, 2);
    // The wrapper is an object of its own in the text, {"value":0.5,"hasValue":true}, and both
    // keys are needed to get 0.5 back as an optional.
    EXPECT_EQ(level.roadPoints[0].autoHandleDistance.AsOptional(), 0.5f);
    EXPECT_EQ(level.roadPoints[0].position, glm::vec3(3, 0, 4));
    ASSERT_EQ(level.obstacles.size(), 1u);
    EXPECT_EQ(level.obstacles[0].rotation, glm::vec3(0, 90, 0));
    EXPECT_EQ(level.obstacles[0].id, 4);
    EXPECT_EQ(level.obstacles[0].obstacleParams, "1.5;2");
    ASSERT_EQ(level.objects.size(), 1u);
    EXPECT_EQ(level.objects[0].scale, glm::vec3(2.f));
    ASSERT_EQ(level.pickUpObjects.size(), 1u);
    // A null in the text is not an empty string: the optional stays without a value, as the
    // template has it.
    EXPECT_FALSE(level.pickUpObjects[0].objectParams.has_value()) << "null parameters keep the template's";
    EXPECT_EQ(level.planeScale, glm::vec3(10, 1, 10));
    EXPECT_EQ(level.dottedExtrusionRangeFrom.GetValue(), 0.1f);
    // The text carries "value":0.0 here, yet the flag beside it is false, so the number does not
    // count.
    EXPECT_FALSE(level.dottedExtrusionRangeTo.HasValue());
}

TEST(LevelData, WritesTheKeysInDeclarationOrderAndReadsItsOwnTextBack) {
    const LevelData level = JsonRecord::Read(kLevelFile, LevelData{}, "lvl_007");
    const std::string text = JsonRecord::Write(level);
    // This compares whole texts, so key order, number form and the explicit null all matter.
    // Adding a field to the record means adding its key to kLevelFile at the same position.
    EXPECT_EQ(text, kLevelFile);
    // Equal text alone would miss a field that neither side handles consistently, so the records
    // are compared too, by their own equality.
    EXPECT_EQ(JsonRecord::Read(text, LevelData{}, "round trip"), level);
}

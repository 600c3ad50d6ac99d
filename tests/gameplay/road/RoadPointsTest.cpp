/*
 * Checks which roles RoadPoints::AssignRoles gives to the points of a road, judged by their
 * position in the list alone. Roles fills a list with one stored role, has it reassigned and
 * returns a letter per point, so that a test compares whole roads at once.
 */
#include "gameplay/road/RoadPoints.h"
#include "types/ControlPointTypeEnum.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stopgo;
using namespace stopgo::gameplay;

namespace {

// D default, S start, F finish, A attraction.
std::vector<char> Roles(std::size_t count, int storedRole = 0) {
    std::vector<platform::SplinePoint> points(count);
    for (auto& point : points) {
        point.type = storedRole;
    }
    RoadPoints::AssignRoles(points);
    std::vector<char> roles;
    for (const auto& point : points) {
        // The role number, 0 to 4, is the index of its letter.
        roles.push_back("DSFAW"[point.type]);
    }
    return roles;
}

TEST(RoadPoints, SecondPointStartsThirdFromLastFinishesSecondToLastIsTheAttraction) {
    EXPECT_EQ(Roles(8), (std::vector<char>{'D', 'S', 'D', 'D', 'D', 'F', 'A', 'D'}));
    EXPECT_EQ(Roles(5), (std::vector<char>{'D', 'S', 'F', 'A', 'D'}));
    EXPECT_EQ(Roles(6), (std::vector<char>{'D', 'S', 'D', 'F', 'A', 'D'}));
}

TEST(RoadPoints, RolesStoredInTheFileAreReplaced) {
    EXPECT_EQ(Roles(6, static_cast<int>(types::ControlPointTypeEnum::WorldMapLevel)),
              (std::vector<char>{'D', 'S', 'D', 'F', 'A', 'D'}));
}

TEST(RoadPoints, AShortRoadKeepsOnlyTheRolesThatFitLaterOnesWinning) {
    // With four points, start and finish both fall on index 1 and finish wins. With two, finish
    // would need index -1 and is left out, while attraction takes 0 and start 1.
    EXPECT_EQ(Roles(4), (std::vector<char>{'D', 'F', 'A', 'D'}));
    EXPECT_EQ(Roles(3), (std::vector<char>{'F', 'A', 'D'}));
    EXPECT_EQ(Roles(2), (std::vector<char>{'A', 'S'}));
    EXPECT_EQ(Roles(1), (std::vector<char>{'D'}));
    EXPECT_TRUE(Roles(0).empty());
}

} // namespace

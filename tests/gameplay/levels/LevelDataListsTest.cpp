/*
 * Checks how named lists of templates are sorted into kinds and looked up by index.
 * DataList::KindOf derives the kind from parts of the list's name, LevelDataLists::Resolve keeps
 * one list for each kind, and TemplateAt turns a kind and an index into a template name or null.
 * The resolved lists are static, so each test installs its own through Resolve before it reads
 * them.
 */
#include "gameplay/levels/LevelDataLists.h"
#include "gameplay/levels/DataList.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo::gameplay;

namespace {

// A name may contain several of the parts, and then the order of the tests decides:
// "PickUpObjects" holds both "PickUp" and "Objects" but is of kind Objects, because that part is
// looked for first. "Obstacle" matches nothing, as the part searched for ends in "s".
TEST(DataList, TheNamePicksTheKindByTheFirstRuleThatMatches) {
    struct Case {
        const char* name;
        DataListKind kind;
    };
    const Case cases[] = {
        {"ObstaclesDataList", DataListKind::Obstacles},
        {"ObjectsDataList", DataListKind::Objects},
        {"PickUpDataList", DataListKind::PickUp},
        {"InteractablesDataList", DataListKind::Interactables},
        // "Obstacles" is tested before "Objects", "Objects" before "PickUp" and "Interactables".
        {"ObstaclesAndObjects", DataListKind::Obstacles},
        {"PickUpObjects", DataListKind::Objects},
        {"InteractableObjects", DataListKind::Objects},
        {"InteractablesPickUp", DataListKind::PickUp},
        // Case-sensitive parts of the name.
        {"obstaclesDataList", DataListKind::None},
        {"PickupDataList", DataListKind::None},
        {"Obstacle", DataListKind::None},
        {"", DataListKind::None},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DataList::KindOf(c.name), c.kind) << c.name;
    }
}

// The later obstacle list replaces the earlier one whole, so A and B are gone rather than joined
// by C. A name of no kind is logged and skipped without stopping the rest, and a kind that was
// given no list reads as empty.
TEST(LevelDataLists, ALaterListReplacesAnEarlierOneOfTheSameKind) {
    stopgo::test::LogCapture log;
    LevelDataLists::Resolve({{"ObstaclesOld", {"A", "B"}},
                             {"ObjectsDataList", {"Tree"}},
                             {"Readme", {"X"}},
                             {"ObstaclesNew", {"C"}}});
    EXPECT_EQ(LevelDataLists::List(DataListKind::Obstacles), (std::vector<std::string>{"C"}));
    EXPECT_EQ(LevelDataLists::List(DataListKind::Objects), (std::vector<std::string>{"Tree"}));
    EXPECT_TRUE(LevelDataLists::List(DataListKind::PickUp).empty());
    EXPECT_TRUE(log.HasError({"Readme", "ignored"}));
}

TEST(LevelDataLists, AnIndexOutsideItsListHasNoTemplate) {
    LevelDataLists::Resolve({{"PickUpDataList", {"Coin", "MovingCoin"}}});
    // Index 1 is the last of two entries and 2 is one past the end. The ASSERT stops the test
    // before the next line could dereference a null.
    ASSERT_NE(LevelDataLists::TemplateAt(DataListKind::PickUp, 1), nullptr);
    EXPECT_EQ(*LevelDataLists::TemplateAt(DataListKind::PickUp, 1), "MovingCoin");
    EXPECT_EQ(LevelDataLists::TemplateAt(DataListKind::PickUp, 2), nullptr);
    EXPECT_EQ(LevelDataLists::TemplateAt(DataListKind::PickUp, -1), nullptr);
    EXPECT_EQ(LevelDataLists::TemplateAt(DataListKind::Interactables, 0), nullptr);
}

TEST(LevelDataLists, ResolutionRunsOncePerRunOnceTheObstacleListIsKnown) {
    LevelDataLists::Resolve({{"ObstaclesDataList", {"A"}}});
    ASSERT_TRUE(LevelDataLists::IsResolved());
    // Returns early because the lists are already resolved, so the "A" installed above survives. A
    // caller can therefore install its own lists ahead of Init.
    LevelDataLists::Init(); // would load "DataLists/" otherwise
    EXPECT_EQ(LevelDataLists::List(DataListKind::Obstacles), (std::vector<std::string>{"A"}));
}

} // namespace

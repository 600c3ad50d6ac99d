/*
 * Checks a table that draws items in proportion to their weights. Each accepted item is stored
 * under the running sum of the weights so far, and a draw picks the first item whose sum is not
 * below the drawn value. This works only while the sums strictly rise, so weights that would not
 * raise the sum, or would make it unusable, are left out. Draws use the shared random source,
 * which the tests seed to make the results repeatable.
 */
#include "toolkit/weighted/WeightedProbabilityTable.h"

#include "platform/core/Log.h"
#include "platform/core/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

using namespace stopgo;
using toolkit::Probabilities::WeightedProbabilityTable;

namespace {
struct ErrorLines {
    std::vector<std::string> lines;
    ErrorLines() {
        platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error) {
                lines.emplace_back(line);
            }
        });
    }
    // The sink holds a pointer to this object, so it must be removed before the object goes away.
    ~ErrorLines() { platform::Log::SetSink({}); }
};

// An item that was never drawn has no entry, so at() throws for it and count() gives 0.
std::map<std::string, int> Draw(const WeightedProbabilityTable<std::string>& table, int draws) {
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) {
        ++counts[table.GetRandomItem()];
    }
    return counts;
}

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct BadWeightCase {
    const char* name;
    float weight;
    // Whether leaving the weight out should also write an error line.
    bool logged;
};

class WeightedProbabilityTableBadWeight : public testing::TestWithParam<BadWeightCase> {};
} // namespace

TEST(WeightedProbabilityTable, AnEmptyTableGivesTheDefault) {
    WeightedProbabilityTable<std::string> strings;
    // An empty table gives a default-constructed item, so there is no special value to check for.
    EXPECT_EQ(strings.GetRandomItem(), "");
    WeightedProbabilityTable<int*> pointers;
    EXPECT_EQ(pointers.GetRandomItem(), nullptr);
    EXPECT_EQ(pointers.ItemAt(0.f), nullptr);

    strings.AddChanceFor(2.f, "a");
    strings.Reset();
    EXPECT_EQ(strings.GetRandomItem(), "") << "Reset empties the table";
    EXPECT_EQ(strings.TotalSum(), 0.f);
}

TEST(WeightedProbabilityTable, AOneItemTableAlwaysGivesThatItem) {
    WeightedProbabilityTable<std::string> table;
    // The weight is not 1, so the draw has to be scaled to the total and not taken as a plain
    // fraction.
    table.AddChanceFor(0.3f, "only");
    platform::Random::SetSeed(11);
    EXPECT_EQ(Draw(table, 500), (std::map<std::string, int>{{"only", 500}}));
}

TEST(WeightedProbabilityTable, ADrawOnABoundaryGoesToTheEarlierItem) {
    WeightedProbabilityTable<std::string> table;
    table.AddChanceFor(1.5f, "first");
    table.AddChanceFor(2.5f, "second");
    EXPECT_EQ(table.ItemAt(0.f), "first");
    // The stored sums are 1.5 and 4. A draw of exactly 1.5 belongs to the first item, and the next
    // float above it to the second.
    EXPECT_EQ(table.ItemAt(1.5f), "first");
    EXPECT_EQ(table.ItemAt(std::nextafter(1.5f, 2.f)), "second");
    EXPECT_EQ(table.ItemAt(4.f), "second");
    EXPECT_EQ(table.ItemAt(5.f), "second") << "past the total: the last item";
}

TEST(WeightedProbabilityTable, SeededDrawsFollowTheWeightsAndReplay) {
    WeightedProbabilityTable<std::string> table;
    table.AddChanceFor(1.f, "rare");
    table.AddChanceFor(3.f, "common");

    platform::Random::SetSeed(42);
    const auto counts = Draw(table, 4000);
    // A weight of 1 in a total of 4 gives about a quarter of 4000 draws. The margin of 100 is more
    // than three standard deviations, one being about 27.
    EXPECT_NEAR(counts.at("rare"), 1000, 100);
    EXPECT_NEAR(counts.at("common"), 3000, 100);

    std::vector<std::string> first;
    std::vector<std::string> second;
    platform::Random::SetSeed(7);
    for (int i = 0; i < 50; ++i) {
        first.push_back(table.GetRandomItem());
    }
    // Setting the same seed again restarts the sequence, so the two runs must match draw for draw.
    platform::Random::SetSeed(7);
    for (int i = 0; i < 50; ++i) {
        second.push_back(table.GetRandomItem());
    }
    EXPECT_EQ(first, second);
}

TEST_P(WeightedProbabilityTableBadWeight, IsNeverDrawnAndKeepsTheKeysAscending) {
    const auto& c = GetParam();
    ErrorLines errors;
    WeightedProbabilityTable<std::string> table;
    table.AddChanceFor(1.f, "before");
    table.AddChanceFor(c.weight, "bad");
    table.AddChanceFor(1.f, "after");

    // The sum stays at 1 + 1, so the bad weight left no trace. A NaN or infinity let into it would
    // spoil every later key.
    EXPECT_EQ(table.TotalSum(), 2.f);
    ASSERT_EQ(table.Count(), 2u);
    // Strictly less, because two equal keys would leave the later item with no range to be drawn
    // from.
    EXPECT_LT(table.Probabilities()[0].first, table.Probabilities()[1].first);
    platform::Random::SetSeed(3);
    const auto counts = Draw(table, 2000);
    EXPECT_EQ(counts.count("bad"), 0u);
    EXPECT_GT(counts.at("before"), 0);
    EXPECT_GT(counts.at("after"), 0);
    EXPECT_EQ(errors.lines.size(), c.logged ? 1u : 0u);
}

// Zero of either sign is left out quietly, as a plain way to say never. Negative, NaN and infinite
// weights are left out with one error line.
INSTANTIATE_TEST_SUITE_P(Weights, WeightedProbabilityTableBadWeight,
                         testing::Values(BadWeightCase{"Zero", 0.f, false},
                                         BadWeightCase{"NegativeZero", -0.f, false},
                                         BadWeightCase{"Negative", -1.f, true},
                                         BadWeightCase{"NaN", kNaN, true},
                                         BadWeightCase{"Infinite", kInf, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WeightedProbabilityTable, AWeightTooSmallForTheRunningSumIsLeftOut) {
    ErrorLines errors;
    WeightedProbabilityTable<std::string> table;
    table.AddChanceFor(1e8f, "huge");
    table.AddChanceFor(1.f, "lost"); // 1e8 + 1 rounds back to 1e8 in a float
    // Near 1e8 neighbouring floats are 8 apart, so adding 1 leaves the sum unchanged. The item
    // would share its key with the first one.
    EXPECT_EQ(table.Count(), 1u);
    EXPECT_EQ(errors.lines.size(), 1u);
}

TEST(WeightedProbabilityTable, OnlyBadWeightsLeaveAnEmptyTable) {
    ErrorLines errors;
    WeightedProbabilityTable<int> table;
    table.AddChanceFor(0.f, 1);
    table.AddChanceFor(-5.f, 2);
    // Here 0 is the default int of an empty table, and neither of the items added was 0.
    EXPECT_EQ(table.GetRandomItem(), 0);
}

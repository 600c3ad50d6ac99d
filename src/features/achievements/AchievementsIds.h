/*
 * Holds the string ids that tie the recording code, the configuration lookup and the saved entries
 * together, and groups those that advance on the same event. AchievementsService loops over a
 * group and gives each id in it the same step count.
 */
#pragma once

#include <array>
#include <string_view>

namespace stopgo::features {

// The id of every achievement the game records; the platform ids live in the achievements asset.
struct AchievementsIds {
    // These strings are also the keys by which saved entries are found, so changing one cuts
    // players off from the progress stored under the old text. The number in an id is only part of
    // the name; the target comes from the configuration's TargetSteps.
    static constexpr std::string_view Complete_First_Level = "complete_first_level";
    static constexpr std::string_view Complete_Levels_5 = "complete_levels_5";
    static constexpr std::string_view Complete_Levels_10 = "complete_levels_10";
    static constexpr std::string_view Complete_Levels_25 = "complete_levels_25";
    static constexpr std::string_view Complete_Levels_50 = "complete_levels_50";
    static constexpr std::string_view Complete_Levels_100 = "complete_levels_100";
    static constexpr std::string_view Collect_Coins_100 = "collect_coins_100";
    static constexpr std::string_view Collect_Coins_200 = "collect_coins_200";
    static constexpr std::string_view Collect_Coins_500 = "collect_coins_500";
    static constexpr std::string_view Collect_Coins_1000 = "collect_coins_1000";
    static constexpr std::string_view Collect_Coins_5000 = "collect_coins_5000";
    static constexpr std::string_view Spend_Coins_500 = "spend_coins_500";
    static constexpr std::string_view Spend_Coins_1000 = "spend_coins_1000";
    static constexpr std::string_view Spend_Coins_2000 = "spend_coins_2000";
    static constexpr std::string_view Spend_Coins_3000 = "spend_coins_3000";
    static constexpr std::string_view Spend_Coins_5000 = "spend_coins_5000";
    static constexpr std::string_view Complete_Bonus_Level = "complete_bonus_level";
    static constexpr std::string_view Complete_Challenge = "complete_challenge";
    static constexpr std::string_view Unlock_First_Skin = "unlock_first_skin";
    static constexpr std::string_view Unlock_Skins_10 = "unlock_skins_10";
    static constexpr std::string_view Unlock_Skins_45 = "unlock_skins_45";
    static constexpr std::string_view Use_Skin_Turtle = "use_skin_turtle";
    static constexpr std::string_view Use_Skin_Knight = "use_skin_knight";
    static constexpr std::string_view Use_Skin_Crab = "use_skin_crab";
    static constexpr std::string_view Win_Rainbow_Path = "win_rainbow_path";

    // One completed normal level adds one step to all five. The arrays have to stay below the ids,
    // since a static member's initialiser can only use members declared before it.
    static constexpr std::array<std::string_view, 5> LevelCounters = {
        Complete_Levels_5, Complete_Levels_10, Complete_Levels_25, Complete_Levels_50, Complete_Levels_100};
    // A gain of 30 coins adds 30 steps to every entry here, so the five counters advance side by
    // side and not one after another.
    static constexpr std::array<std::string_view, 5> CoinsCollected = {
        Collect_Coins_100, Collect_Coins_200, Collect_Coins_500, Collect_Coins_1000, Collect_Coins_5000};
    static constexpr std::array<std::string_view, 5> CoinsSpent = {
        Spend_Coins_500, Spend_Coins_1000, Spend_Coins_2000, Spend_Coins_3000, Spend_Coins_5000};

    // Kept by hand: a new id must be added here and the size raised with it. Too many entries for
    // the size fail to compile, but too few compile and leave empty views at the end.
    static constexpr std::array<std::string_view, 25> All = {
        Complete_First_Level, Complete_Levels_5,   Complete_Levels_10,  Complete_Levels_25,
        Complete_Levels_50,   Complete_Levels_100, Collect_Coins_100,   Collect_Coins_200,
        Collect_Coins_500,    Collect_Coins_1000,  Collect_Coins_5000,  Spend_Coins_500,
        Spend_Coins_1000,     Spend_Coins_2000,    Spend_Coins_3000,    Spend_Coins_5000,
        Complete_Bonus_Level, Complete_Challenge,  Unlock_First_Skin,   Unlock_Skins_10,
        Unlock_Skins_45,      Use_Skin_Turtle,     Use_Skin_Knight,     Use_Skin_Crab,
        Win_Rainbow_Path};
};

} // namespace stopgo::features

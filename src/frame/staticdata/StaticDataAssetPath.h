#pragma once

namespace stopgo::frame {

// Resource paths of the seven static-data assets; each is a JSON file at the path plus ".json"
// under the packaged assets folder.
struct StaticDataAssetPath {
    static constexpr const char* UIStaticDataPath = "StaticData/UIStaticData";
    static constexpr const char* SettingsStaticDataPath = "StaticData/SettingsStaticData";
    static constexpr const char* PlayerStaticDataPath = "StaticData/PlayerStaticData";
    static constexpr const char* CharacterStaticDataPath = "StaticData/CharacterStaticData";
    static constexpr const char* AchievementsStaticDataPath = "StaticData/AchievementsStaticData";
    static constexpr const char* DailyRewardsStaticData = "StaticData/DailyRewardsStaticData";
    static constexpr const char* RainbowWheelStaticDataPath = "StaticData/RainbowWheelStaticData";
    static constexpr const char* kExtension = ".json";
};

} // namespace stopgo::frame

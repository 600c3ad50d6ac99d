#pragma once

namespace stopgo::frame {

struct AchievementsStaticData;
struct CharacterStaticData;
struct DailyRewardsStaticData;
struct PlayerStaticData;
struct RainbowWheelStaticData;
struct SettingsStaticData;
struct UIStaticData;

// The static-data assets, loaded once per process; later calls of Load do nothing. The assets are
// shared read-only data for the whole run. Before Load, and for an asset that is missing or cannot be
// read, an accessor gives the records' code defaults, never nothing.
class IStaticDataService {
public:
    virtual ~IStaticDataService() = default;

    // The base versions give the code defaults, so a stand-in that only counts Load still serves them.
    virtual const frame::SettingsStaticData& SettingsStaticData() const;
    virtual const frame::UIStaticData& UIStaticData() const;
    virtual const frame::PlayerStaticData& PlayerStaticData() const;
    virtual const frame::CharacterStaticData& CharacterStaticData() const;
    virtual const frame::AchievementsStaticData& AchievementsStaticData() const;
    virtual const frame::DailyRewardsStaticData& DailyRewardsStaticData() const;
    virtual const frame::RainbowWheelStaticData& RainbowWheelStaticData() const;
    virtual void Load() = 0;
};

} // namespace stopgo::frame

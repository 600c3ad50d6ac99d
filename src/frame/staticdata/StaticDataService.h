#pragma once

#include "frame/staticdata/AchievementsStaticData.h"
#include "frame/staticdata/CharacterStaticData.h"
#include "frame/staticdata/DailyRewardsStaticData.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/PlayerStaticData.h"
#include "frame/staticdata/RainbowWheelStaticData.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "frame/staticdata/UIStaticData.h"

namespace stopgo::frame {

// Loads the seven static-data assets from the packaged resources, once per process, in the order
// settings, UI, player, character, achievements, daily rewards, reward wheel. A path that finds no
// asset logs an error naming it and the asset keeps its code defaults; unreadable JSON or fields
// are logged by the record layer the same way. The skins that the achievements and the daily-mission
// chapters reward are named by id and completed from the catalogue.
class StaticDataService final : public IStaticDataService {
public:
    const frame::SettingsStaticData& SettingsStaticData() const override { return _settingsStaticData; }
    const frame::UIStaticData& UIStaticData() const override { return _uiStaticData; }
    const frame::PlayerStaticData& PlayerStaticData() const override { return _playerStaticData; }
    const frame::CharacterStaticData& CharacterStaticData() const override { return _characterStaticData; }
    const frame::AchievementsStaticData& AchievementsStaticData() const override {
        return _achievementsStaticData;
    }
    const frame::DailyRewardsStaticData& DailyRewardsStaticData() const override {
        return _dailyRewardsStaticData;
    }
    const frame::RainbowWheelStaticData& RainbowWheelStaticData() const override {
        return _rainbowWheelStaticData;
    }

    void Load() override;
    bool IsLoaded() const { return _isLoaded; }

private:
    void ResolveSkinReferences();

    frame::SettingsStaticData _settingsStaticData;
    frame::UIStaticData _uiStaticData;
    frame::PlayerStaticData _playerStaticData;
    frame::CharacterStaticData _characterStaticData;
    frame::AchievementsStaticData _achievementsStaticData;
    frame::DailyRewardsStaticData _dailyRewardsStaticData;
    frame::RainbowWheelStaticData _rainbowWheelStaticData;
    bool _isLoaded = false;
};

} // namespace stopgo::frame

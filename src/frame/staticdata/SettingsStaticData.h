/*
 * Gathers the settings asset's sections into one record whose parts are read, written and compared
 * together. Fields pairs each section with its JSON key, and StaticDataService fills the record
 * through it before completing some sections from elsewhere.
 */
#pragma once

#include "frame/remoteconfig/RemoteConfigValues.h"
#include "frame/staticdata/DailyMissionsSettings.h"
#include "frame/staticdata/GameSettings.h"
#include "frame/staticdata/LevelsMainConfig.h"
#include "frame/staticdata/MonetizationSettings.h"
#include "frame/staticdata/RainbowPathPlayersSettings.h"

namespace stopgo::frame {

// The settings asset: tuning, the level table, the rainbow path's stage table, the remote
// configuration's defaults and the daily missions' configuration.
struct SettingsStaticData {
    // The qualifier is needed because the member takes its type's name.
    frame::GameSettings GameSettings;
    frame::MonetizationSettings MonetizationSettings;
    frame::LevelsMainConfig LevelsMainConfig;
    frame::RainbowPathPlayersSettings RainbowPathPlayersSettings;
    // Not complete after the JSON read: LoadTextFiles must still run on it.
    frame::RemoteConfigValues RemoteConfigValues;
    frame::DailyMissionsSettings DailyMissionsSettings;

    bool operator==(const SettingsStaticData&) const = default;

    template <class V> void Fields(V& v) {
        v("_gameSettings", GameSettings);
        v("_monetizationSettings", MonetizationSettings);
        v("_levelsMainConfig", LevelsMainConfig);
        v("_rainbowPathPlayersSettings", RainbowPathPlayersSettings);
        v("_remoteConfigValues", RemoteConfigValues);
        v("_dailyMissionsSettings", DailyMissionsSettings);
    }
};

} // namespace stopgo::frame

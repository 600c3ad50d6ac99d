/*
 * Serves default-constructed records from the base accessors, one shared object per asset type.
 * Each accessor returns a reference to the static inside CodeDefaults, so it works without Load
 * having run, and an implementation can override just the accessors it has data for.
 */
#include "frame/staticdata/IStaticDataService.h"

#include "frame/staticdata/AchievementsStaticData.h"
#include "frame/staticdata/CharacterStaticData.h"
#include "frame/staticdata/DailyRewardsStaticData.h"
#include "frame/staticdata/PlayerStaticData.h"
#include "frame/staticdata/RainbowWheelStaticData.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "frame/staticdata/UIStaticData.h"

namespace stopgo::frame {

namespace {
// One shared default per asset type: immutable, so class-level state needs no reset.
template <class T> const T& CodeDefaults() {
    // Built on the first call for that T, once even if first calls coincide, and kept until
    // process exit, so a returned reference can be held.
    static const T defaults{};
    return defaults;
}
} // namespace

const frame::SettingsStaticData& IStaticDataService::SettingsStaticData() const {
    // Qualified, because inside the member function the plain name finds the accessor and not the
    // type.
    return CodeDefaults<frame::SettingsStaticData>();
}
const frame::UIStaticData& IStaticDataService::UIStaticData() const {
    return CodeDefaults<frame::UIStaticData>();
}
const frame::PlayerStaticData& IStaticDataService::PlayerStaticData() const {
    return CodeDefaults<frame::PlayerStaticData>();
}
const frame::CharacterStaticData& IStaticDataService::CharacterStaticData() const {
    return CodeDefaults<frame::CharacterStaticData>();
}
const frame::AchievementsStaticData& IStaticDataService::AchievementsStaticData() const {
    return CodeDefaults<frame::AchievementsStaticData>();
}
const frame::DailyRewardsStaticData& IStaticDataService::DailyRewardsStaticData() const {
    return CodeDefaults<frame::DailyRewardsStaticData>();
}
const frame::RainbowWheelStaticData& IStaticDataService::RainbowWheelStaticData() const {
    return CodeDefaults<frame::RainbowWheelStaticData>();
}

} // namespace stopgo::frame

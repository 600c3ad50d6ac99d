/*
 * Reads the packaged JSON assets into the service's records and then links them. Each asset goes
 * through LoadAsset, which falls back to code defaults, so a missing file never stops the load.
 * Once all records are in place, ResolveSkinReferences replaces the skins named by id with full
 * catalogue entries. The getters return references to these same records, so the data is complete
 * only after Load has returned.
 */
#include "frame/staticdata/StaticDataService.h"

#include "frame/staticdata/StaticDataAssetPath.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/json/JsonRecord.h"

#include <string>
#include <string_view>

namespace stopgo::frame {

namespace {
// The asset at path, or T's code defaults with an error line when there is none.
template <class T> T LoadAsset(const char* path) {
    // "StaticData/UIStaticData" becomes "StaticData/UIStaticData.json"; the full name also labels
    // messages about the asset.
    const std::string file = std::string(path) + StaticDataAssetPath::kExtension;
    if (!platform::Resources::Exists(file)) {
        platform::Log::Error("[StaticDataService] no static-data asset at " + file +
                             "; using the code defaults");
        return T{};
    }
    const auto text = platform::Resources::LoadText(file);
    if (!text) {
        return T{}; // Resources has logged the path
    }
    return platform::JsonRecord::Read(*text, T{}, file);
}

// A skin another asset names stands for the catalogue's entry of its id: only the id is authored
// there, so the catalogue is the one place a skin is described.
void ResolveSkin(types::CharacterData& skin, const CharacterList& catalogue, std::string_view where) {
    // An empty id names no skin, so the record stays as authored and nothing is logged.
    if (skin.Id.empty()) {
        return;
    }
    // The default skin is compared first, so it wins over a listed entry with the same id.
    if (catalogue.DefaultCharacter.Id == skin.Id) {
        skin = catalogue.DefaultCharacter;
        return;
    }
    for (const auto* entry : catalogue.AvailableCharacters()) {
        if (entry->Id == skin.Id) {
            skin = *entry;
            return;
        }
    }
    // An unknown id is only reported; the skin keeps its id and whatever else was authored.
    platform::Log::Error("[StaticDataService] " + std::string(where) + " names the skin \"" + skin.Id +
                         "\", which is not in the catalogue");
}
} // namespace

void StaticDataService::ResolveSkinReferences() {
    const CharacterList& catalogue = _characterStaticData.CharacterList;
    const std::string achievements =
        std::string(StaticDataAssetPath::AchievementsStaticDataPath) + StaticDataAssetPath::kExtension;
    ResolveSkin(_achievementsStaticData.TurtleSkin, catalogue, achievements + ": _turtleSkin");
    ResolveSkin(_achievementsStaticData.KnightSkin, catalogue, achievements + ": _knightSkin");
    ResolveSkin(_achievementsStaticData.CrabSkin, catalogue, achievements + ": _crabSkin");
    const std::string settings =
        std::string(StaticDataAssetPath::SettingsStaticDataPath) + StaticDataAssetPath::kExtension;
    for (auto& chapter : _settingsStaticData.DailyMissionsSettings.Chapters) {
        // Chapters may be null, and one without a character reward has no skin to look up.
        if (chapter && chapter->HasCharacterReward()) {
            ResolveSkin(chapter->RewardCharacter, catalogue, settings + ": chapter " + chapter->ChapterId);
        }
    }
}

void StaticDataService::Load() {
    // A second call leaves the records alone, so references already handed out keep their values.
    if (_isLoaded) {
        return;
    }
    _settingsStaticData = LoadAsset<frame::SettingsStaticData>(StaticDataAssetPath::SettingsStaticDataPath);
    _settingsStaticData.RemoteConfigValues.LoadTextFiles();
    _uiStaticData = LoadAsset<frame::UIStaticData>(StaticDataAssetPath::UIStaticDataPath);
    _playerStaticData = LoadAsset<frame::PlayerStaticData>(StaticDataAssetPath::PlayerStaticDataPath);
    _characterStaticData =
        LoadAsset<frame::CharacterStaticData>(StaticDataAssetPath::CharacterStaticDataPath);
    _achievementsStaticData =
        LoadAsset<frame::AchievementsStaticData>(StaticDataAssetPath::AchievementsStaticDataPath);
    _dailyRewardsStaticData =
        LoadAsset<frame::DailyRewardsStaticData>(StaticDataAssetPath::DailyRewardsStaticData);
    _rainbowWheelStaticData =
        LoadAsset<frame::RainbowWheelStaticData>(StaticDataAssetPath::RainbowWheelStaticDataPath);
    // Needs the settings, character and achievements records loaded; with an empty catalogue the
    // ids would be reported as unknown.
    ResolveSkinReferences();
    _isLoaded = true;
}

} // namespace stopgo::frame

/*
 * Joins the static skin catalogue with the saved GameValues record to tell which skin is worn, in
 * which colours, and which skins are unlocked. Init comes first: it fills the list pointer and the
 * id map, without which lookups by id find nothing and purchases are refused. Init and
 * SetCharacter both select through Select, which stores the id, works out the colours and then
 * tells the hub. Coins, ads and daily missions each have their own checks, but all of them end in
 * Unlock. Skins travel as raw pointers into the static data, which must therefore stay in place.
 */
#include "features/characters/CharacterService.h"

#include "features/characters/IAchievementsRecorder.h"
#include "features/characters/SkinModels.h"
#include "frame/hub/Hub.h"
#include "frame/state/GameValues.h"
#include "frame/state/ISaveRequestHandler.h"
#include "frame/staticdata/CharacterStaticData.h"
#include "frame/staticdata/DailyMissionsSettings.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "platform/core/Random.h"
#include "platform/di/Scope.h"

#include <algorithm>

namespace stopgo::features {

using frame::Data::GameValues;
using types::CharacterData;

// The static data is only kept by reference here, not read, so it must outlive the service. No
// skin is current until Init or a selection sets one.
CharacterService::CharacterService(frame::IStaticDataService& staticData,
                                   frame::ISaveRequestHandler* saveRequests,
                                   IAchievementsRecorder* achievements)
    : _staticDataService(staticData), _achievementsService(achievements), _saveLoadCoordinator(saveRequests) {
}

CharacterService::CharacterService(platform::di::Scope& scope)
    : CharacterService(scope.Resolve<frame::IStaticDataService>(),
                       scope.TryResolve<frame::ISaveRequestHandler>(),
                       scope.TryResolve<IAchievementsRecorder>()) {}

// Before Init the list comes straight from the static data, so a question such as
// IsDefaultCharacter already works then. The id map has no such fallback.
const frame::CharacterList& CharacterService::CharacterList() const {
    return _characterList ? *_characterList : _staticDataService.CharacterStaticData().CharacterList;
}

const frame::DailyMissionsSettings& CharacterService::MissionsSettings() const {
    return _staticDataService.SettingsStaticData().DailyMissionsSettings;
}

void CharacterService::RequestSave() const {
    if (_saveLoadCoordinator) {
        _saveLoadCoordinator->RequestSave();
    }
}

// ---- Initialisation and selection ------------------------------------------------------------------

void CharacterService::Init() {
    // Pointer and map are rebuilt at each Init, and the map is emptied first, so that no id or
    // address from an earlier run lingers.
    _characterList = &_staticDataService.CharacterStaticData().CharacterList;
    _characterLookup.clear();
    for (const auto& entry : _characterList->Characters) {
        if (entry) {
            // The map holds the entries' addresses, so they must not move while it is in use. If
            // two entries share an id, the later one wins.
            _characterLookup[entry->Id] = &*entry;
        }
    }
    // Whatever skin gets selected below is worn with a model, even one the catalogue named wrong.
    SkinModels::CoverMissingTemplates(*_characterList);
    const CharacterData& defaultSkin = _characterList->DefaultCharacter;
    // The authored colours must be in place before Select below, because ChangeColorLogic leaves
    // the colours untouched when there are no sets to draw from.
    _defaultCharacterColors = types::Colors(defaultSkin.Color, defaultSkin.GodModeColor);
    _currentColors = _defaultCharacterColors;

    std::string id = GameValues::CurrentCharacter();
    // A saved id the catalogue does not hold is replaced by the default's, in the record too. The
    // default's id is tested apart because that skin is not among the entries. An empty id needs
    // no repair here: Select stores the default's id for it.
    if (!id.empty() && id != defaultSkin.Id && !_characterList->Contains(id)) {
        id = defaultSkin.Id;
        GameValues::SetCurrentCharacter(id);
    }
    Select(id.empty() ? &defaultSkin : GetCharacterDataById(id));

    // Ads counted under an older, higher cost may already pay for the skin.
    for (const auto& entry : _characterList->Characters) {
        // Daily-missions rewards are never given for ads. With a cost of 3 and 4 ads counted the
        // skin unlocks here; with 2 it stays locked. A skin without a count has 0, so a cost of 0
        // unlocks it at once.
        if (entry && !IsDailyMissionsReward(entry->Id) && !IsCharacterUnlocked(entry->Id) &&
            entry->Pricing == types::CharacterPricing::RewardedVideo &&
            WatchedAdsFor(entry->Id) >= entry->Cost) {
            UnlockCharacter(entry->Id);
        }
    }
}

// Keeps the skin's address, not a copy, so pass one that outlives the selection, such as a
// catalogue entry. This neither recolours nor fires the hub event; Select adds both.
void CharacterService::SetCurrentCharacter(const CharacterData& skin) {
    _currentData = &skin;
    GameValues::SetCurrentCharacter(skin.Id);
}

void CharacterService::Select(const CharacterData* skin) {
    if (!skin) {
        skin = &CharacterList().DefaultCharacter;
    }
    // The order matters: ChangeColorLogic reads the current skin, and a listener of
    // CharacterChanged may ask for the skin or its colours, so both are settled before the event
    // fires.
    SetCurrentCharacter(*skin);
    ChangeColorLogic();
    frame::Data::Hub::CharacterChanged.Fire(*skin);
}

void CharacterService::SetCharacter(std::string_view id) {
    const CharacterData* skin = GetCharacterDataById(id);
    // An unknown id changes nothing. Passing the null on to Select would put the default skin on
    // instead.
    if (!skin) {
        return;
    }
    Select(skin);
    RequestSave();
}

// ---- Colours ---------------------------------------------------------------------------------------

void CharacterService::ChangeColorLogic() {
    if (!_currentData) {
        return;
    }
    // At level 0 the default skin shows its authored colours through the last line of this method.
    // From level 1 on, each call draws a set again, so calling this twice can recolour the
    // character twice.
    if (IsDefaultCharacter(_currentData->Id) && GameValues::CurrentLevel() > 0) {
        const types::Colors* drawn = GetRandomColorForDefaultCharacter();
        if (!drawn) {
            // No sets authored: the default skin keeps the colours it shows.
            return;
        }
        // All three fields are stored before the callback, so a listener that reads CurrentColors
        // gets the new set. The remembered colour is what the next draw tries to avoid.
        _defaultCharacterColors = *drawn;
        _currentColors = *drawn;
        _prevCharacterColor = drawn->DefaultColor;
        _onDefaultColorsChanged.Invoke(_defaultCharacterColors);
        return;
    }
    // _defaultCharacterColors stays as it is, so the default skin's last set is still known while
    // another skin is worn.
    _currentColors = types::Colors(_currentData->Color, _currentData->GodModeColor);
}

const types::Colors* CharacterService::GetRandomColorForDefaultCharacter() const {
    const std::vector<types::Colors>& sets = CharacterList().DefaultColors;
    if (sets.empty()) {
        return nullptr;
    }
    auto draw = [&]() -> const types::Colors* {
        // The index is valid only because Range leaves out its upper bound: three sets give 0, 1
        // or 2.
        return &sets[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(sets.size())))];
    };
    // Squared distance over all four channels, alpha included. The remembered colour starts as all
    // zeros, so an opaque first draw always passes: opaque black is at distance 1 from it.
    auto distance = [this](const types::Color& c) {
        const float dr = c.r - _prevCharacterColor.r, dg = c.g - _prevCharacterColor.g;
        const float db = c.b - _prevCharacterColor.b, da = c.a - _prevCharacterColor.a;
        return dr * dr + dg * dg + db * db + da * da;
    };
    const types::Colors* drawn = draw();
    // The count starts at 1 for the draw above, so there are at most 32 draws, and the last is
    // returned even if it repeats the colour. Only DefaultColor is compared: two sets that differ
    // just in their god-mode colour count as equal.
    for (int tries = 1; tries < kMaxColorDraws && distance(drawn->DefaultColor) < 9.9999994e-11f; ++tries) {
        drawn = draw();
    }
    return drawn;
}

// ---- Queries ---------------------------------------------------------------------------------------

CharacterService::Pool CharacterService::DailyMissionsRewards() const {
    Pool rewards;
    for (const auto& chapter : MissionsSettings().Chapters) {
        if (chapter && chapter->HasCharacterReward()) {
            // These point into the mission settings, not the catalogue, so match them with
            // catalogue skins by Id and not by address.
            rewards.push_back(&chapter->RewardCharacter);
        }
    }
    return rewards;
}

const CharacterData* CharacterService::GetCharacterDataById(std::string_view id) const {
    // The map's transparent comparison lets a string_view be looked up without building a string.
    auto it = _characterLookup.find(id);
    if (it != _characterLookup.end()) {
        return it->second;
    }
    // The default skin is not among the catalogue's entries, yet it is worn and equipped like them.
    return _characterList && !id.empty() && id == _characterList->DefaultCharacter.Id
               ? &_characterList->DefaultCharacter
               : nullptr;
}

bool CharacterService::IsDefaultCharacter(std::string_view id) const {
    return id == CharacterList().DefaultCharacter.Id;
}

bool CharacterService::IsCharacterUnlocked(std::string_view id) const {
    // The default skin counts as unlocked without needing an entry in the saved list.
    if (IsDefaultCharacter(id)) {
        return true;
    }
    const auto& unlocked = GameValues::UnlockedCharacters();
    return std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end();
}

bool CharacterService::IsCharacterSelected(std::string_view id) const {
    // Compares with the saved id rather than _currentData, so it answers before Init as well.
    return GameValues::CurrentCharacter() == id;
}

bool CharacterService::IsDailyMissionsReward(std::string_view id) const {
    return GetDailyMissionsRewardChapter(id) > 0;
}

// Returns the chapter's place counted from 1, and 0 when the skin is no chapter's reward. Empty
// chapters and those without a skin still count, so a reward in chapters[2] gives 3. If two
// chapters offer the same skin, the first is reported.
int CharacterService::GetDailyMissionsRewardChapter(std::string_view id) const {
    const auto& chapters = MissionsSettings().Chapters;
    for (std::size_t i = 0; i < chapters.size(); ++i) {
        if (chapters[i] && chapters[i]->HasCharacterReward() && chapters[i]->RewardCharacter.Id == id) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

// ---- Unlocks and ads -------------------------------------------------------------------------------

void CharacterService::UnlockCharacter(std::string_view id) {
    // Keeps coins and ads from giving a daily-missions reward; those skins unlock only through
    // UnlockDailyMissionsReward.
    if (!IsDailyMissionsReward(id)) {
        Unlock(id);
    }
}

void CharacterService::UnlockDailyMissionsReward(std::string_view id) {
    // The catalogue must hold the skin too, otherwise it could not be equipped and Unlock would
    // have no skin to send with its event.
    if (GetCharacterDataById(id) && IsDailyMissionsReward(id)) {
        Unlock(id);
    }
}

void CharacterService::Unlock(std::string_view id) {
    auto& unlocked = GameValues::UnlockedCharacters();
    // A repeated unlock ends here, so the id stays unique in the list, and the event and the
    // achievement come once per skin.
    if (std::find(unlocked.begin(), unlocked.end(), id) != unlocked.end()) {
        return;
    }
    // The id is recorded before the event, so a listener that asks IsCharacterUnlocked already
    // gets true.
    unlocked.emplace_back(id);
    RequestSave();
    if (const CharacterData* skin = GetCharacterDataById(id)) {
        frame::Data::Hub::CharacterUnlocked.Fire(*skin);
    }
    if (_achievementsService) {
        _achievementsService->RecordSkinsUnlocked(1);
    }
}

int CharacterService::WatchedAdsFor(std::string_view id) const {
    for (const auto& entry : GameValues::CharacterAdsWatched()) {
        if (entry.Id == id) {
            return entry.WatchedCount;
        }
    }
    return 0;
}

void CharacterService::IncrementAdsWatched(std::string_view id, int requiredToUnlock, int counter) {
    if (IsDailyMissionsReward(id)) {
        return;
    }
    auto& counts = GameValues::CharacterAdsWatched();
    for (auto& entry : counts) {
        if (entry.Id == id) {
            // The sum is taken before the unlock, because entry may no longer be valid after it.
            // With 2 stored, counter 1 and 3 required, n is 3: the skin unlocks, then 3 is written
            // to the entry found again.
            const int n = entry.WatchedCount + counter;
            if (n >= requiredToUnlock) {
                UnlockCharacter(id);
            }
            // Looked up again: the unlock's listeners may have changed the list.
            for (auto& again : GameValues::CharacterAdsWatched()) {
                if (again.Id == id) {
                    again.WatchedCount = n;
                    break;
                }
            }
            return;
        }
    }
    // First count for this skin. It is added before the unlock, so listeners can see it, and the
    // list is not touched afterwards.
    counts.push_back({std::string(id), counter});
    if (counter >= requiredToUnlock) {
        UnlockCharacter(id);
    }
}

// ---- Coin purchases and reward pools ---------------------------------------------------------------

bool CharacterService::CanBuyCharacterForCoins(const CharacterData* skin) const {
    // A null list means Init has not run. Coins and unlocked ids are read only once HasData
    // confirms there is a record to read.
    if (!skin || !_characterList || !GameValues::HasData() ||
        skin->Pricing != types::CharacterPricing::Coins || IsDailyMissionsReward(skin->Id)) {
        return false;
    }
    // Having exactly the price is enough: a cost of 100 passes with 100 coins and fails with 99.
    return GameValues::Coins() >= skin->Cost && !IsCharacterUnlocked(skin->Id);
}

bool CharacterService::BuyCharacterForCoins(const CharacterData* skin) {
    // CanBuyCharacterForCoins already refuses everything the unlock would refuse (a daily-missions
    // reward, an unlocked skin), so the coins only go once the unlock is sure to happen.
    if (!CanBuyCharacterForCoins(skin) || IsDailyMissionsReward(skin->Id) || IsCharacterUnlocked(skin->Id)) {
        return false;
    }
    // The coins go first because the unlock requests the save, so that request comes when both
    // changes are in the record.
    GameValues::RemoveCoins(skin->Cost);
    UnlockCharacter(skin->Id);
    return true;
}

bool CharacterService::CanUnlockSomethingForCoins(std::optional<types::CharacterRarity> rarity) const {
    // Walks the map Init built, so before Init the answer is false. Without a rarity, any
    // affordable skin will do.
    for (const auto& [id, skin] : _characterLookup) {
        if ((!rarity || skin->Rarity == *rarity) && CanBuyCharacterForCoins(skin)) {
            return true;
        }
    }
    return false;
}

// Looks only at pricing and lock state, not at coins held or ads watched: the pool lists what can
// be given as a reward, not what can be bought.
CharacterService::Pool CharacterService::LockedPool(types::CharacterPricing pricing) const {
    Pool pool;
    for (const CharacterData* skin : CharacterList().AvailableCharacters()) {
        if (skin->Pricing == pricing && !IsDailyMissionsReward(skin->Id) && !IsCharacterUnlocked(skin->Id)) {
            pool.push_back(skin);
        }
    }
    return pool;
}

CharacterService::Pool CharacterService::GetLockedCommonSkinPool() const {
    return LockedPool(types::CharacterPricing::Coins);
}

CharacterService::Pool CharacterService::GetLockedSpecialSkinPool() const {
    return LockedPool(types::CharacterPricing::RewardedVideo);
}

bool CharacterService::TryGetRandomSkinRewardFromPool(const Pool& pool, const CharacterData*& skin) const {
    skin = nullptr;
    Pool candidates;
    // The pool is filtered again because the caller may have built it before a later unlock. A
    // skin listed twice keeps both places and so has twice the chance.
    for (const CharacterData* entry : pool) {
        if (entry && !IsDailyMissionsReward(entry->Id) && !IsCharacterUnlocked(entry->Id)) {
            candidates.push_back(entry);
        }
    }
    // Leaving here keeps Range from being asked for an index into an empty list.
    if (candidates.empty()) {
        return false;
    }
    skin =
        candidates[static_cast<std::size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
    return true;
}

bool CharacterService::TryGetRandomCommonSkinReward(const CharacterData*& skin) const {
    return TryGetRandomSkinRewardFromPool(GetLockedCommonSkinPool(), skin);
}

bool CharacterService::TryGetRandomSpecialSkinReward(const CharacterData*& skin) const {
    return TryGetRandomSkinRewardFromPool(GetLockedSpecialSkinPool(), skin);
}

bool CharacterService::HasAnyCommonSkinReward() const {
    return !GetLockedCommonSkinPool().empty();
}

bool CharacterService::HasAnySpecialSkinReward() const {
    return !GetLockedSpecialSkinPool().empty();
}

} // namespace stopgo::features

#pragma once

#include "frame/services/ICharacterService.h"
#include "frame/staticdata/CharacterList.h"
#include "gameplay/player/ICharacterSkinService.h"
#include "platform/rx/CallbackList.h"
#include "types/CharacterData.h"
#include "types/CharacterRarity.h"
#include "types/Color.h"
#include "types/Colors.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform::di {
class Scope;
}
namespace stopgo::frame {
class IStaticDataService;
class ISaveRequestHandler;
struct DailyMissionsSettings;
} // namespace stopgo::frame

namespace stopgo::features {

class IAchievementsRecorder;

// Answers which skins exist, which are unlocked and selected, and which colours the character
// shows; unlocks skins, counts the rewarded ads watched toward one, and draws random locked skins
// as rewards. Keeps nothing itself between runs: the selected id, the unlocked ids and the ad
// counts live in the saved record (GameValues). Built with the game scope; Init runs at each
// initialisation of the game scene.
class CharacterService final : public frame::ICharacterService, public gameplay::ICharacterSkinService {
public:
    using Pool = std::vector<const types::CharacterData*>;
    // Give up the draw of a new default colour after this many equal ones: a catalogue with fewer than
    // two different sets would otherwise draw forever.
    static constexpr int kMaxColorDraws = 32;

    // The save handler and the achievements recorder are optional (no save request, no record).
    CharacterService(frame::IStaticDataService& staticData, frame::ISaveRequestHandler* saveRequests,
                     IAchievementsRecorder* achievements);
    // Resolves its services from the scope (the optional ones only when registered).
    explicit CharacterService(platform::di::Scope& scope);

    // Builds the lookup and selects the saved skin; a skin whose model template is missing is given
    // the plain model (logged), so every selection can be worn.
    void Init() override;

    // Raised when the default skin gets a new colour set.
    platform::CallbackList<const types::Colors&>& OnDefaultColorsChanged() { return _onDefaultColorsChanged; }
    types::Colors CurrentColors() const override { return _currentColors; }
    const types::Colors& DefaultCharacterColors() const { return _defaultCharacterColors; }

    const frame::CharacterList& CharacterList() const;
    const types::CharacterData* CurrentCharacter() const override { return _currentData; }
    // Every selection goes through here: stores the id in the saved record.
    void SetCurrentCharacter(const types::CharacterData& skin);

    Pool DailyMissionsRewards() const;
    // The catalogue's skin with that id, the default skin included (so it can be equipped again);
    // null for an id the catalogue does not hold.
    const types::CharacterData* GetCharacterDataById(std::string_view id) const;
    bool IsDefaultCharacter(std::string_view id) const override;
    bool IsCharacterUnlocked(std::string_view id) const;
    bool IsCharacterSelected(std::string_view id) const;
    bool IsDailyMissionsReward(std::string_view id) const;
    int GetDailyMissionsRewardChapter(std::string_view id) const;

    // Equips a catalogue skin (unlocked or not: callers check) and requests a save.
    void SetCharacter(std::string_view id);
    void ChangeColorLogic() override;
    void UnlockCharacter(std::string_view id);
    void UnlockDailyMissionsReward(std::string_view id);
    int WatchedAdsFor(std::string_view id) const;
    void IncrementAdsWatched(std::string_view id, int requiredToUnlock, int counter);

    bool CanBuyCharacterForCoins(const types::CharacterData* skin) const;
    // Pays the skin's price and unlocks it as one step: false, with no coins taken, whenever the
    // purchase or the unlock would be refused.
    bool BuyCharacterForCoins(const types::CharacterData* skin);
    bool
    CanUnlockSomethingForCoins(std::optional<types::CharacterRarity> rarity = std::nullopt) const override;

    Pool GetLockedCommonSkinPool() const;
    Pool GetLockedSpecialSkinPool() const;
    // A uniformly drawn skin of the pool that is still locked and not a daily-missions reward; false
    // (and null) when there is none. Unlocks nothing.
    bool TryGetRandomSkinRewardFromPool(const Pool& pool, const types::CharacterData*& skin) const;
    bool TryGetRandomCommonSkinReward(const types::CharacterData*& skin) const;
    bool TryGetRandomSpecialSkinReward(const types::CharacterData*& skin) const;
    bool HasAnyCommonSkinReward() const;
    bool HasAnySpecialSkinReward() const;

private:
    const frame::DailyMissionsSettings& MissionsSettings() const;
    void Select(const types::CharacterData* skin);
    void Unlock(std::string_view id);
    const types::Colors* GetRandomColorForDefaultCharacter() const;
    Pool LockedPool(types::CharacterPricing pricing) const;
    void RequestSave() const;

    platform::CallbackList<const types::Colors&> _onDefaultColorsChanged;
    types::Colors _currentColors;
    types::Colors _defaultCharacterColors;
    frame::IStaticDataService& _staticDataService;
    IAchievementsRecorder* _achievementsService;
    frame::ISaveRequestHandler* _saveLoadCoordinator;
    const types::CharacterData* _currentData = nullptr;
    const frame::CharacterList* _characterList = nullptr;
    std::map<std::string, const types::CharacterData*, std::less<>> _characterLookup;
    types::Color _prevCharacterColor{0.f, 0.f, 0.f, 0.f};
};

} // namespace stopgo::features

#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"

#include <string>

namespace stopgo::platform {
class Button;
class GameObject;
class Text;
} // namespace stopgo::platform
namespace stopgo::types {
struct CharacterData;
}
namespace stopgo::features {
class CharacterService;
class IAchievementsRecorder;
} // namespace stopgo::features

namespace stopgo::ui {

class CharacterModelView;

// The skin shop's detail panel: the selected skin large and alive, its name and rarity, and the one
// action it allows: buy for coins, watch ads toward it, equip it, or the "equipped" badge.
class CharacterPanel final : public platform::Component {
public:
    static constexpr const char* kUnlockPlacement = "unlock_character";

    struct Parts {
        CharacterModelView* characterModel = nullptr;
        platform::Text* characterName = nullptr;
        platform::Text* characterRarity = nullptr;
        platform::Button* buyButton = nullptr;
        platform::Text* buyPriceText = nullptr; // the price on the buy button
        platform::Button* watchAdsButton = nullptr;
        platform::Text* adsPriceText = nullptr;
        platform::Button* equipButton = nullptr;
        platform::GameObject* equippedPanel = nullptr;
    };

    explicit CharacterPanel(const Parts& parts);

    // achievements may be null: nothing records then.
    void Construct(features::CharacterService& characterService,
                   features::IAchievementsRecorder* achievements);
    void InjectDependencies(platform::di::Scope& scope) override;

    void SetCharacter(const types::CharacterData& skin);
    void Refresh();

    // The buttons' actions.
    void Buy();
    void WatchAds();
    void Equip();

    const types::CharacterData* Character() const { return _characterData; }
    CharacterModelView* ModelView() const;
    platform::CallbackList<const types::CharacterData&>& OnDataUpdated() { return _onDataUpdated; }

    // Which of the four is showing, for tests: buy, watch ads, equip, equipped.
    bool ShowsBuy() const;
    bool ShowsWatchAds() const;
    bool ShowsEquip() const;
    bool ShowsEquipped() const;

    // "COMMON" for Common.
    static std::string RarityText(const types::CharacterData& skin);

protected:
    void Awake() override;

private:
    void OnAdWatched(std::string id);

    platform::Ref<CharacterModelView> _characterModel;
    platform::Ref<platform::Text> _characterName;
    platform::Ref<platform::Text> _characterRarity;
    platform::Ref<platform::Button> _buyButton;
    platform::Ref<platform::Text> _buyPriceText;
    platform::Ref<platform::Button> _watchAdsButton;
    platform::Ref<platform::Text> _adsPriceText;
    platform::Ref<platform::Button> _equipButton;
    platform::Ref<platform::GameObject> _equippedPanel;
    platform::CallbackList<const types::CharacterData&> _onDataUpdated;
    features::CharacterService* _characterService = nullptr;
    features::IAchievementsRecorder* _achievementsService = nullptr;
    const types::CharacterData* _characterData = nullptr;
    platform::Tween _shake;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui

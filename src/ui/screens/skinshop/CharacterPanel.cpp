/*
 * Shows one skin in detail and carries out the single action its state permits. SetCharacter keeps
 * the skin and fills in model, name and rarity; Refresh then asks the character service for the
 * unlocked, equipped and reward state again each time, so none of it is cached here. Buy, WatchAds
 * and Equip go through the service first, then refresh the panel and raise the data-updated
 * callback last, so that listeners read the new state. Until Construct has supplied the service,
 * the texts and model can be set but the buttons stay as they are and the actions return at once.
 */
#include "ui/screens/skinshop/CharacterPanel.h"

#include "features/characters/CharacterService.h"
#include "features/characters/IAchievementsRecorder.h"
#include "frame/hub/Hub.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "types/CharacterData.h"
#include "ui/widgets/CharacterModelView.h"

#include <cctype>

namespace stopgo::ui {

using frame::Data::Hub;

namespace {
// Acts only on a real change, so Refresh can run after every event without switching objects that
// are already right.
void ShowObject(platform::GameObject* object, bool on) {
    if (object && object->ActiveSelf() != on) {
        object->SetActive(on);
    }
}

// Switches the game object that owns the component, not just the component. An empty ref does
// nothing.
template <class T> void ShowObject(const platform::Ref<T>& part, bool on) {
    if (auto* p = part.Get()) {
        ShowObject(&p->GetGameObject(), on);
    }
}

template <class T> bool Shown(const platform::Ref<T>& part) {
    auto* p = part.Get();
    return p && p->GetGameObject().ActiveSelf();
}
} // namespace

CharacterPanel::CharacterPanel(const Parts& parts)
    : _characterModel(parts.characterModel), _characterName(parts.characterName),
      _characterRarity(parts.characterRarity), _buyButton(parts.buyButton), _buyPriceText(parts.buyPriceText),
      _watchAdsButton(parts.watchAdsButton), _adsPriceText(parts.adsPriceText),
      _equipButton(parts.equipButton), _equippedPanel(parts.equippedPanel) {}

// The recorder is optional and may arrive as null. Without a character service nothing is set at
// all.
void CharacterPanel::InjectDependencies(platform::di::Scope& scope) {
    if (auto* service = scope.TryResolve<features::CharacterService>()) {
        Construct(*service, scope.TryResolve<features::IAchievementsRecorder>());
    }
}

void CharacterPanel::Construct(features::CharacterService& characterService,
                               features::IAchievementsRecorder* achievements) {
    _characterService = &characterService;
    _achievementsService = achievements;
}

// The handlers capture a bare this, so their subscriptions must not outlive the panel; the bag
// holds them together for that.
void CharacterPanel::Awake() {
    if (auto* button = _buyButton.Get()) {
        _subscriptions += button->OnClick().Add([this] { Buy(); });
    }
    if (auto* button = _watchAdsButton.Get()) {
        _subscriptions += button->OnClick().Add([this] { WatchAds(); });
    }
    if (auto* button = _equipButton.Get()) {
        _subscriptions += button->OnClick().Add([this] { Equip(); });
    }
    _subscriptions += Hub::CharacterUnlocked.Subscribe([this](const types::CharacterData& skin) {
        // Compared by Id and not by address, since the event may carry another copy of the same
        // skin.
        if (_characterData && skin.Id == _characterData->Id) {
            Refresh();
        }
    });
    // Not filtered by skin: when another skin is put on, the one shown here may have just lost its
    // equipped badge.
    _subscriptions += Hub::CharacterChanged.Subscribe([this](const types::CharacterData&) { Refresh(); });
}

std::string CharacterPanel::RarityText(const types::CharacterData& skin) {
    std::string text(types::NameOf(skin.Rarity));
    for (char& c : text) {
        // toupper is undefined for negative values, which a plain char can hold, hence the cast to
        // unsigned char first.
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

void CharacterPanel::SetCharacter(const types::CharacterData& skin) {
    // Only the address is kept, so the skin has to stay alive for as long as the panel shows it.
    _characterData = &skin;
    if (auto* view = _characterModel.Get()) {
        view->SetCharacter(skin.Id, true);
    }
    if (auto* text = _characterName.Get()) {
        text->SetText(skin.CharacterName);
    }
    if (auto* text = _characterRarity.Get()) {
        text->SetText(RarityText(skin));
    }
    Refresh();
}

// The four conditions exclude one another, so at most one control shows. A locked coin skin with
// Cost 500 gets the buy button and "500"; a locked ad skin with Cost 3 and one ad watched gets the
// ads button and "1/3". A locked daily-missions reward shows none of the four, whatever its
// pricing.
void CharacterPanel::Refresh() {
    if (!_characterData || !_characterService) {
        return;
    }
    const std::string& id = _characterData->Id;
    const bool unlocked = _characterService->IsCharacterUnlocked(id);
    const bool equipped = _characterService->IsCharacterSelected(id);
    const bool reward = _characterService->IsDailyMissionsReward(id);
    const bool coins = _characterData->Pricing == types::CharacterPricing::Coins;
    const bool ads = _characterData->Pricing == types::CharacterPricing::RewardedVideo;
    ShowObject(_buyButton, !unlocked && !reward && coins);
    ShowObject(_watchAdsButton, !unlocked && !reward && ads);
    ShowObject(_equipButton, unlocked && !equipped);
    ShowObject(_equippedPanel.Get(), unlocked && equipped);
    if (ads) {
        if (auto* text = _adsPriceText.Get()) {
            text->SetText(std::to_string(_characterService->WatchedAdsFor(id)) + "/" +
                          std::to_string(_characterData->Cost));
        }
    } else if (coins) {
        if (auto* text = _buyPriceText.Get()) {
            text->SetText(std::to_string(_characterData->Cost));
        }
    }
}

void CharacterPanel::Buy() {
    if (!_characterData || !_characterService) {
        return;
    }
    const types::CharacterData& skin = *_characterData;
    const int cost = skin.Cost;
    if (!_characterService->BuyCharacterForCoins(&skin)) {
        // Not enough coins: the price button shakes instead.
        if (auto* button = _buyButton.Get()) {
            // Ends a shake left from an earlier press before a new one starts, so that two never
            // move the button at once.
            _shake.Kill(true);
            _shake =
                platform::Tweens::ShakePosition(platform::Ref<platform::Transform>(&button->GetTransform()),
                                                0.4f, glm::vec3(18.f, 0.f, 0.f), 14);
        }
        return;
    }
    // Reached only after a successful purchase, so a refused one records no spending.
    if (_achievementsService) {
        _achievementsService->RecordCoinsSpent(cost);
    }
    Refresh();
    _onDataUpdated.Invoke(skin);
}

void CharacterPanel::WatchAds() {
    if (!_characterData || !_characterService) {
        return;
    }
    const types::CharacterData& skin = *_characterData;
    // Repeats the conditions under which Refresh shows the ads button, because this method is
    // public and can be called while that button is hidden.
    if (_characterService->IsDailyMissionsReward(skin.Id) ||
        _characterService->IsCharacterUnlocked(skin.Id) ||
        skin.Pricing != types::CharacterPricing::RewardedVideo) {
        return;
    }
    // The ad pays later, maybe after another skin was selected: it counts toward the skin it was for.
    const platform::Ref<CharacterPanel> self(this);
    std::string id = skin.Id;
    // The callback holds a Ref and its own copy of the id, so it depends on neither a living panel
    // nor the current selection. If the panel is gone, it does nothing.
    Hub::ShowRewardedVideo.Fire(
        [self, id] {
            if (auto* panel = self.Get()) {
                panel->OnAdWatched(id);
            }
        },
        kUnlockPlacement);
}

void CharacterPanel::OnAdWatched(std::string id) {
    if (!_characterService) {
        return;
    }
    // Looked up again by id because _characterData may point at another skin by now. Refresh then
    // redraws the skin on show, while the callback names the one the ad was for.
    const types::CharacterData* skin = _characterService->GetCharacterDataById(id);
    if (!skin) {
        return;
    }
    // One more ad toward Cost, which for these skins is a number of ads and not of coins.
    _characterService->IncrementAdsWatched(id, skin->Cost, 1);
    Refresh();
    _onDataUpdated.Invoke(*skin);
}

void CharacterPanel::Equip() {
    // A locked skin is refused here too, not just by hiding the button.
    if (!_characterData || !_characterService ||
        !_characterService->IsCharacterUnlocked(_characterData->Id)) {
        return;
    }
    const types::CharacterData& skin = *_characterData;
    _characterService->SetCharacter(skin.Id);
    Refresh();
    _onDataUpdated.Invoke(skin);
}

bool CharacterPanel::ShowsBuy() const {
    return Shown(_buyButton);
}
bool CharacterPanel::ShowsWatchAds() const {
    return Shown(_watchAdsButton);
}
bool CharacterPanel::ShowsEquip() const {
    return Shown(_equipButton);
}
bool CharacterPanel::ShowsEquipped() const {
    // This part is a game object itself, so Shown, which expects a component, does not fit.
    auto* panel = _equippedPanel.Get();
    return panel && panel->ActiveSelf();
}

} // namespace stopgo::ui

namespace stopgo::ui {
CharacterModelView* CharacterPanel::ModelView() const {
    return _characterModel.Get();
}
} // namespace stopgo::ui

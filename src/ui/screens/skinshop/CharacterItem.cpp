/*
 * Shows one character as a pooled shop cell. Init binds the cell to a character's data, and
 * Refresh then derives the panels, the model's place and material, the checkmark and the price
 * from that data, the selection flag and the character service. While enabled, the cell listens to
 * the hub and updates itself when characters or coins change. Decommission undoes the binding
 * before the cell goes back to its pool, so Init has to be called again for the next use.
 */
#include "ui/screens/skinshop/CharacterItem.h"

#include "features/characters/CharacterService.h"
#include "frame/hub/Hub.h"
#include "gameplay/player/CharacterModel.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "toolkit/pooling/PoolingExt.h"
#include "types/CharacterData.h"
#include "ui/widgets/CharacterModelView.h"

#include <glm/gtc/quaternion.hpp>

namespace stopgo::ui {

using frame::Data::Hub;

namespace {
void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    // Objects already in the wanted state are left alone, and missing parts are skipped.
    if (auto* o = object.Get(); o && o->ActiveSelf() != active) {
        o->SetActive(active);
    }
}

bool Shown(const platform::Ref<platform::GameObject>& object) {
    auto* o = object.Get();
    // Checks the whole hierarchy: a part that is switched on inside a hidden cell doesn't count as
    // shown.
    return o && o->ActiveInHierarchy();
}
} // namespace

CharacterItem::CharacterItem(const Parts& parts)
    : _modelView(parts.modelView), _modelRoot(parts.modelRoot), _lockedMaterial(parts.lockedMaterial),
      _selectedPanel(parts.selectedPanel), _deselectedPanel(parts.deselectedPanel),
      _checkmark(parts.checkmark), _purchaseNotification(parts.purchaseNotification),
      _coinsPriceView(parts.coinsPriceView), _coinsPriceValue(parts.coinsPriceValue),
      _adsPriceView(parts.adsPriceView), _adsPriceValue(parts.adsPriceValue),
      _chapterUnlockLabel(parts.chapterUnlockLabel), _modelSelectedPosition(parts.modelSelectedPosition),
      _modelDeselectedPosition(parts.modelDeselectedPosition) {}

void CharacterItem::InjectDependencies(platform::di::Scope& scope) {
    // A scope without the service is accepted. The cell then counts as locked and not equipped,
    // with no chapter and no watched ads.
    if (auto* service = scope.TryResolve<features::CharacterService>()) {
        Construct(*service);
    }
}

void CharacterItem::Construct(features::CharacterService& characterService) {
    _characterService = &characterService;
}

std::string CharacterItem::ChapterText(int chapter) {
    return "COMPLETE\nCHAPTER " + std::to_string(chapter);
}

std::string CharacterItem::CharacterId() const {
    // An unbound cell answers with defaults: an empty id here, Coins for the pricing and 0 for the
    // cost.
    return _characterData ? _characterData->Id : std::string();
}

types::CharacterPricing CharacterItem::CharacterPricing() const {
    return _characterData ? _characterData->Pricing : types::CharacterPricing::Coins;
}

int CharacterItem::CharacterCost() const {
    return _characterData ? _characterData->Cost : 0;
}

void CharacterItem::Init(const types::CharacterData& skin) {
    // Keeps the address and not a copy, so the data has to outlive the binding, which lasts until
    // the next Init or Decommission.
    _characterData = &skin;
    // Named for its skin, so a cell can be found by path ("SkinShopScreen/Cell_ruby").
    GetGameObject().SetName(std::string(kNamePrefix) + skin.Id);
    if (auto* view = _modelView.Get()) {
        // The model is set before Refresh, which puts the material on it.
        view->SetCharacter(skin.Id, false);
    }
    Refresh();
}

bool CharacterItem::IsUnlocked() const {
    return _characterData && _characterService && _characterService->IsCharacterUnlocked(_characterData->Id);
}

bool CharacterItem::IsEquipped() const {
    return _characterData && _characterService && _characterService->IsCharacterSelected(_characterData->Id);
}

void CharacterItem::SetSelected(bool selected) {
    // Changes the flag alone; the panels and the model's position follow at the next Refresh.
    _isSelected = selected;
}

void CharacterItem::Refresh() {
    if (!_characterData) {
        return;
    }
    SetActive(_selectedPanel, _isSelected);
    SetActive(_deselectedPanel, !_isSelected);
    if (auto* root = _modelRoot.Get()) {
        const glm::vec2 p = _isSelected ? _modelSelectedPosition : _modelDeselectedPosition;
        root->SetLocalPosition({p.x, p.y, 0.f});
    }
    SetActive(_checkmark, IsEquipped());
    RefreshPurchaseNotification();
    const bool unlocked = IsUnlocked();
    if (unlocked) {
        // An unlocked character has no price, so both price views and the chapter label are
        // hidden.
        SetActive(_coinsPriceView, false);
        SetActive(_adsPriceView, false);
        if (auto* label = _chapterUnlockLabel.Get()) {
            SetActive(platform::Ref<platform::GameObject>(&label->GetGameObject()), false);
        }
    } else {
        RefreshPrice();
    }
    gameplay::CharacterModel* model = _modelView ? _modelView->Model() : nullptr;
    if (model) {
        // The reset matters for a character unlocked while its cell is on display: it takes off
        // the locked material set by an earlier Refresh. With no locked material given, a locked
        // model keeps its own look.
        if (unlocked || !_lockedMaterial) {
            model->ResetMaterial();
        } else {
            model->OverrideMaterial(_lockedMaterial);
        }
    }
}

// Picks one of three ways to show how a locked character is obtained: a chapter to complete, a
// coin price or an ad count. Reads the data without a null check, so it may be called just for a
// bound cell, as Refresh does.
void CharacterItem::RefreshPrice() {
    auto* label = _chapterUnlockLabel.Get();
    const int chapter =
        _characterService ? _characterService->GetDailyMissionsRewardChapter(_characterData->Id) : 0;
    // A chapter reward wins over the pricing in the data: the label replaces both price views.
    if (chapter > 0) {
        SetActive(_coinsPriceView, false);
        SetActive(_adsPriceView, false);
        if (label) {
            label->GetGameObject().SetActive(true);
            label->SetText(ChapterText(chapter));
        }
        return;
    }
    if (label) {
        label->GetGameObject().SetActive(false);
    }
    const bool coins = _characterData->Pricing == types::CharacterPricing::Coins;
    SetActive(_coinsPriceView, coins);
    // A pricing that is neither coins nor rewarded video leaves both views hidden.
    SetActive(_adsPriceView, !coins && _characterData->Pricing == types::CharacterPricing::RewardedVideo);
    if (coins) {
        if (auto* text = _coinsPriceValue.Get()) {
            text->SetText(std::to_string(_characterData->Cost));
        }
    } else if (auto* text = _adsPriceValue.Get()) {
        const int watched = _characterService ? _characterService->WatchedAdsFor(_characterData->Id) : 0;
        // Progress out of the cost: 2 ads watched of 5 reads "2/5".
        text->SetText(std::to_string(watched) + "/" + std::to_string(_characterData->Cost));
    }
}

void CharacterItem::RefreshPurchaseNotification() {
    // Without the service the badge keeps its present state.
    if (_purchaseNotification && _characterService) {
        SetActive(_purchaseNotification, _characterService->CanBuyCharacterForCoins(_characterData));
    }
}

bool CharacterItem::ShowsCheckmark() const {
    return Shown(_checkmark);
}

bool CharacterItem::ShowsPurchaseNotification() const {
    return Shown(_purchaseNotification);
}

std::string CharacterItem::PriceText() const {
    // Looks in the same order as RefreshPrice: the chapter label first, then coins, then ads. An
    // unlocked or hidden cell gives an empty string.
    if (auto* label = _chapterUnlockLabel.Get(); label && label->GetGameObject().ActiveInHierarchy()) {
        return label->GetText();
    }
    if (Shown(_coinsPriceView) && _coinsPriceValue) {
        return _coinsPriceValue->GetText();
    }
    if (Shown(_adsPriceView) && _adsPriceValue) {
        return _adsPriceValue->GetText();
    }
    return {};
}

void CharacterItem::OnEnable() {
    _disposables += Hub::CharacterUnlocked.Subscribe([this](const types::CharacterData& skin) {
        // An unlock concerns a single character, so the other cells skip the work.
        if (_characterData && skin.Id == _characterData->Id) {
            Refresh();
        }
    });
    // Not filtered by id: the cell that loses the checkmark must refresh as well as the one that
    // gains it.
    _disposables += Hub::CharacterChanged.Subscribe([this](const types::CharacterData&) { Refresh(); });
    // A new balance can change what is affordable but not the price, so the badge alone is
    // updated.
    _disposables += Hub::CoinsValueChanged.Subscribe([this](int) {
        if (_characterData) {
            RefreshPurchaseNotification();
        }
    });
    if (_characterData) {
        // Catches up with coin changes that went by while the cell was disabled and had no
        // subscriptions.
        RefreshPurchaseNotification();
    }
}

void CharacterItem::OnDisable() {
    // OnEnable subscribes anew each time; without this, the handlers would pile up with each
    // reuse.
    _disposables.DisposeAll();
}

void CharacterItem::OnPointerClick(platform::PointerEventData&) {
    _onClick.Invoke(*this);
}

void CharacterItem::AttachTo(platform::Transform& parent) {
    platform::Transform& t = GetTransform();
    // The local values are reset after the move, so the cell sits at the new parent's origin,
    // unrotated and at scale 1, whatever its previous place was.
    t.SetParent(&parent, false);
    t.SetLocalPosition(glm::vec3(0.f));
    t.SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    t.SetLocalScale(glm::vec3(1.f));
}

void CharacterItem::Commission() {
    GetGameObject().SetActive(true);
}

void CharacterItem::Decommission() {
    // A second call on a cell already given back must not return it to the pool twice.
    if (!IsCommissioned()) {
        return;
    }
    // Drops the listeners of this use, or the next user's clicks would reach them too.
    _onClick.Clear();
    if (auto* view = _modelView.Get()) {
        view->DecomissionCharacterModel();
    }
    _isSelected = false;
    // Unbound before it is pooled, so the cell holds no pointer to the old data, and OnEnable at
    // the next Commission skips its refresh until Init has run.
    _characterData = nullptr;
    GetGameObject().SetActive(false);
    toolkit::PoolingExt::ReturnToPool(*this);
}

} // namespace stopgo::ui

namespace stopgo::ui {
CharacterModelView* CharacterItem::ModelView() const {
    // Null once the view is destroyed.
    return _modelView.Get();
}
} // namespace stopgo::ui

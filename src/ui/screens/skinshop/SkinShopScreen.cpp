/*
 * Runs the skin shop: it fills a grid of pooled cells for the current rarity tab and keeps cells,
 * tabs and detail panel in step. _selectedCharacter is the skin in the panel and survives a tab
 * change, while _selectedItem is its cell and is set only when the built tab contains that skin.
 * Show selects the current skin, moves to its tab and builds the grid if needed; later tab changes
 * arrive through OnTabChanged and cell clicks through OnItemClick. The screen also turns the world
 * camera off while it is shown and pays coins for a watched ad.
 */
#include "ui/screens/skinshop/SkinShopScreen.h"

#include "features/characters/CharacterService.h"
#include "features/characters/IAchievementsRecorder.h"
#include "frame/hub/Hub.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/state/GameValues.h"
#include "platform/di/Scope.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "toolkit/pooling/PoolingExt.h"
#include "ui/coinflight/CoinsFlightAnimator.h"
#include "ui/screens/skinshop/CharacterItem.h"
#include "ui/screens/skinshop/CharacterPanel.h"
#include "ui/screens/skinshop/CharacterTabButton.h"
#include "ui/screens/skinshop/CharacterTabGroup.h"

#include <algorithm>

namespace stopgo::ui {

using frame::Data::GameValues;
using frame::Data::Hub;
using types::CharacterData;

SkinShopScreen::SkinShopScreen(const Parts& parts)
    : _characterPanel(parts.characterPanel), _tabGroup(parts.tabGroup), _itemRoot(parts.itemRoot),
      _itemTemplate(parts.itemTemplate), _scrollRect(parts.scrollRect), _scrollAnchor(parts.scrollAnchor),
      _coinsRewardButton(parts.coinsRewardButton), _coinsRewardText(parts.coinsRewardText) {}

void SkinShopScreen::InjectDependencies(platform::di::Scope& scope) {
    auto* remote = scope.TryResolve<frame::IRemoteConfigProvider>();
    auto* characters = scope.TryResolve<features::CharacterService>();
    // Config and character service are needed together; the recorder and the coin animator may be
    // null.
    if (remote && characters) {
        Construct(*remote, *characters, scope.TryResolve<features::IAchievementsRecorder>(),
                  scope.TryResolve<CoinsFlightAnimator>());
    }
}

void SkinShopScreen::Construct(frame::IRemoteConfigProvider& remoteConfigProvider,
                               features::CharacterService& characterService,
                               features::IAchievementsRecorder* achievements,
                               CoinsFlightAnimator* coinsFlight) {
    _remoteConfigProvider = &remoteConfigProvider;
    _characterService = &characterService;
    _achievementsService = achievements;
    _coinsFlightAnimator = coinsFlight;
}

void SkinShopScreen::Awake() {
    if (auto* panel = _characterPanel.Get()) {
        // The cell of the skin that changed: an ad may pay after another cell was selected.
        _subscriptions += panel->OnDataUpdated().Add([this](const CharacterData& skin) {
            // If the changed skin belongs to a tab that is not built now, no cell matches and
            // nothing happens.
            for (const auto& ref : _items) {
                if (CharacterItem* item = ref.Get(); item && item->CharacterId() == skin.Id) {
                    item->Refresh();
                }
            }
        });
    }
    if (auto* group = _tabGroup.Get()) {
        _subscriptions += group->OnTabChanged().Add([this](CharacterTabButton& tab) { OnTabChanged(tab); });
    }
    if (auto* button = _coinsRewardButton.Get()) {
        _subscriptions += button->OnClick().Add([this] { OnCoinsRewardClick(); });
    }
}

int SkinShopScreen::AdsReward() const {
    // Read from the config on every call, so the label and the payout each use the value of their
    // moment. Without a provider the reward is 0.
    return _remoteConfigProvider ? _remoteConfigProvider->GetInt(kAdsRewardKey) : 0;
}

void SkinShopScreen::Show() {
    BaseScreen::Show();
    // The shop's backdrop covers the level: the world camera would only draw what nobody sees.
    if (platform::Camera* camera = platform::Camera::Main(); camera && !_coveredCamera) {
        camera->SetEnabled(false);
        // Remembered so that this very camera is switched back on, even if another one is the main
        // camera by then. While it is set, a second Show leaves it alone.
        _coveredCamera = camera;
    }
    if (!_characterService) {
        return;
    }
    const CharacterData* current = _characterService->CurrentCharacter();
    if (current) {
        // Must come before the tab is set: Rebuild marks the cell of _selectedCharacter.
        SelectCharacter(current->Id);
    }
    if (auto* group = _tabGroup.Get()) {
        if (current) {
            group->SetTab(current->Rarity);
        }
        // The tab chosen when the screen was made was never built: no one listened yet.
        if (CharacterTabButton* tab = group->CurrentTab(); tab && _builtTab.Get() != tab) {
            Rebuild(*tab);
        }
    }
    // The grid may be left from an earlier showing of the same tab, so every cell is refreshed and
    // the selection moves back to the current skin, scrolled into view.
    for (const auto& ref : _items) {
        CharacterItem* item = ref.Get();
        if (!item) {
            continue;
        }
        item->Refresh();
        if (_selectedCharacter && item->CharacterId() == _selectedCharacter->Id) {
            SelectItem(*item);
            ScrollTo(*item);
        }
    }
    if (auto* text = _coinsRewardText.Get()) {
        text->SetText(std::to_string(AdsReward()));
    }
}

void SkinShopScreen::Hide() {
    UncoverCamera();
    BaseScreen::Hide();
}

// A screen destroyed while still shown may not have passed through Hide, so the camera is given
// back here too. After a Hide the ref is already empty and this changes nothing.
void SkinShopScreen::OnDestroy() {
    UncoverCamera();
    BaseScreen::OnDestroy();
}

void SkinShopScreen::UncoverCamera() {
    if (platform::Camera* camera = _coveredCamera.Get()) {
        camera->SetEnabled(true);
    }
    _coveredCamera = {};
}

void SkinShopScreen::SelectTab(types::CharacterRarity rarity) {
    if (auto* group = _tabGroup.Get()) {
        group->SetTab(rarity);
    }
}

// Lists a tab's skins in display order: daily-missions rewards first (Legendary only), then the
// default skin, then the rest by pricing and, within one pricing, by cost. Two coin skins at 500
// and 300 come out as 300, 500, and a skin of a later pricing follows both even if its Cost is 3.
// The pointers lead into the service's data, so they are good only while that data stays in place.
std::vector<const CharacterData*> SkinShopScreen::TabContent(const features::CharacterService& service,
                                                             types::CharacterRarity rarity) {
    std::vector<const CharacterData*> content;
    if (rarity == types::CharacterRarity::Legendary) {
        for (const CharacterData* reward : service.DailyMissionsRewards()) {
            // The settings hold their own copy of a reward skin: the catalogue's entry is the one shown.
            if (const CharacterData* entry = reward ? service.GetCharacterDataById(reward->Id) : nullptr) {
                reward = entry;
            }
            if (reward && reward->Rarity == rarity &&
                std::find(content.begin(), content.end(), reward) == content.end()) {
                content.push_back(reward);
            }
        }
    }
    std::vector<const CharacterData*> listed;
    // The default skin is owned by everyone and can always be worn again: first of its tab.
    const CharacterData& defaultSkin = service.CharacterList().DefaultCharacter;
    if (!defaultSkin.Id.empty() && defaultSkin.Rarity == rarity) {
        listed.push_back(&defaultSkin);
    }
    std::vector<const CharacterData*> ordered;
    for (const auto& entry : service.CharacterList().Characters) {
        // The catalogue may list the default skin as well; it already has its place at the front.
        if (entry && entry->Rarity == rarity && entry->Id != defaultSkin.Id) {
            ordered.push_back(&*entry);
        }
    }
    // Stable, so skins with equal pricing and cost keep their catalogue order.
    std::stable_sort(ordered.begin(), ordered.end(), [](const CharacterData* a, const CharacterData* b) {
        if (a->Pricing != b->Pricing) {
            return static_cast<int>(a->Pricing) < static_cast<int>(b->Pricing);
        }
        return a->Cost < b->Cost;
    });
    listed.insert(listed.end(), ordered.begin(), ordered.end());
    for (const CharacterData* skin : listed) {
        // Compared by Id, since a reward may be a different object for the same skin. A skin
        // already listed as a reward keeps that earlier place.
        const bool already = std::any_of(content.begin(), content.end(),
                                         [skin](const CharacterData* c) { return c->Id == skin->Id; });
        if (!already) {
            content.push_back(skin);
        }
    }
    return content;
}

void SkinShopScreen::OnTabChanged(CharacterTabButton& tab) {
    // With no skin chosen yet, the one from the game values is taken, so that Rebuild has a cell
    // to mark.
    if (!_selectedCharacter) {
        SelectCharacter(GameValues::CurrentCharacter());
    }
    Rebuild(tab);
}

void SkinShopScreen::Rebuild(const CharacterTabButton& tab) {
    // Noted so that Show can tell whether this tab's cells already exist. The cast is there
    // because the ref takes a non-const pointer.
    _builtTab = const_cast<CharacterTabButton*>(&tab);
    for (const auto& ref : _items) {
        if (CharacterItem* item = ref.Get()) {
            // Handlers go before the cell returns to the pool; left in place, they would still
            // answer clicks once the cell is taken again.
            item->OnClick().Clear();
            item->Decommission();
        }
    }
    _items.clear();
    _itemClicks.DisposeAll();
    // The old cell is back in the pool and may soon show another skin, so SelectItem must not find
    // it as the previous selection.
    _selectedItem = {};
    platform::Transform* root = _itemRoot.Get();
    if (!_characterService || !root) {
        return;
    }
    for (const CharacterData* skin : TabContent(*_characterService, tab.Rarity())) {
        auto* item = toolkit::PoolingExt::Pool<CharacterItem>(_itemTemplate);
        if (!item) {
            // When the pool yields no cell, the grid ends here with those placed so far.
            break;
        }
        item->AttachTo(*root);
        // Appended in the tab's order, whatever order the pool kept them in.
        item->GetTransform().SetAsLastSibling();
        // The cell needs its skin before SelectItem below, which refreshes it.
        item->Init(*skin);
        _itemClicks += item->OnClick().Add([this](CharacterItem& clicked) { OnItemClick(clicked); });
        if (_selectedCharacter && skin->Id == _selectedCharacter->Id) {
            SelectItem(*item);
        }
        _items.emplace_back(item);
    }
    if (auto* scroll = _scrollRect.Get()) {
        // Lays out the new cells first, so that the scroll position is applied to the new content
        // height. 1 is the top.
        platform::Canvas::ForceUpdateCanvases();
        scroll->SetVerticalNormalizedPosition(1.f);
    }
}

void SkinShopScreen::SelectCharacter(const std::string& id) {
    if (!_characterService) {
        return;
    }
    // An unknown id leaves no skin selected: the panel keeps what it showed and the gift button
    // appears.
    _selectedCharacter = _characterService->GetCharacterDataById(id);
    if (_selectedCharacter) {
        if (auto* panel = _characterPanel.Get()) {
            panel->SetCharacter(*_selectedCharacter);
        }
    }
    if (auto* button = _coinsRewardButton.Get()) {
        // The gift button gives way while the selected skin is one that is unlocked by watching
        // ads.
        const bool gift =
            !_selectedCharacter || _selectedCharacter->Pricing != types::CharacterPricing::RewardedVideo;
        if (button->GetGameObject().ActiveSelf() != gift) {
            button->GetGameObject().SetActive(gift);
        }
    }
}

void SkinShopScreen::SelectItem(CharacterItem& item) {
    // Selecting the same cell again skips this, so it is not lowered and raised in one go.
    if (CharacterItem* previous = _selectedItem.Get(); previous && previous != &item) {
        previous->SetSelected(false);
        previous->Refresh();
    }
    _selectedItem = &item;
    item.SetSelected(true);
    item.Refresh();
}

void SkinShopScreen::OnItemClick(CharacterItem& item) {
    if (const CharacterData* skin = item.CharacterData()) {
        SelectCharacter(skin->Id);
        SelectItem(item);
    }
}

// Moves the content so that the cell lands at the anchor's height, as far as the scroll range
// allows. Both heights are taken in the viewport's space, so their difference is the distance to
// move. With the cell at -500, the anchor at -100 and the content at 0, the target is 0 - (-400) =
// 400; content 1000 high in a viewport of 700 allows only 300, so it stops there.
void SkinShopScreen::ScrollTo(CharacterItem& item) {
    platform::ScrollRect* scroll = _scrollRect.Get();
    platform::RectTransform* anchor = _scrollAnchor.Get();
    if (!scroll || !anchor || !scroll->Content()) {
        return;
    }
    // Cells may have been added in this same call, and their positions are right only after a
    // layout pass.
    platform::Canvas::ForceUpdateCanvases();
    platform::RectTransform* viewport = scroll->Viewport();
    if (!viewport) {
        // Without a viewport of its own, the scroll view's own rectangle serves as one.
        viewport = &platform::RectTransform::Of(scroll->GetGameObject());
    }
    platform::RectTransform& content = *scroll->Content();
    // The UI draws straight to the screen: world points are screen points already.
    const float cellY = viewport->GetTransform().InverseTransformPoint(item.GetTransform().Position()).y;
    const float anchorY = viewport->GetTransform().InverseTransformPoint(anchor->GetTransform().Position()).y;
    // Content shorter than the viewport would give a negative limit. Zero keeps it unscrolled and
    // the bounds of clamp in order, which clamp requires.
    const float limit = std::max(0.f, content.Rect().height - viewport->Rect().height);
    glm::vec2 position = content.AnchoredPosition();
    position.y = std::clamp(position.y - (cellY - anchorY), 0.f, limit);
    content.SetAnchoredPosition(position);
}

bool SkinShopScreen::ShowsGift() const {
    auto* button = _coinsRewardButton.Get();
    return button && button->GetGameObject().ActiveSelf();
}

void SkinShopScreen::OnCoinsRewardClick() {
    // The ad may finish after the screen is gone; the ref then yields null and the callback does
    // nothing.
    const platform::Ref<SkinShopScreen> self(this);
    Hub::ShowRewardedVideo.Fire(
        [self] {
            if (auto* screen = self.Get()) {
                screen->OnGiftPaid();
            }
        },
        kGiftPlacement);
}

void SkinShopScreen::OnGiftPaid() {
    // Read once, so the coins added and the coins recorded are the same amount.
    const int reward = AdsReward();
    GameValues::AddCoins(reward);
    if (_achievementsService) {
        _achievementsService->RecordCoinsCollected(reward);
    }
    // The coins are already credited, so the flight is only for show. It starts from the gift
    // button and is skipped when the screen was hidden in the meantime.
    if (IsVisible() && _coinsFlightAnimator) {
        if (auto* button = _coinsRewardButton.Get()) {
            _coinsFlightAnimator->Play(platform::RectTransform::Of(button->GetGameObject()), kGiftFlightIcons,
                                       {});
        }
    }
}

} // namespace stopgo::ui

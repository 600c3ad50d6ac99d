#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "types/CharacterData.h"
#include "ui/base/BaseScreen.h"

#include <string>
#include <vector>

namespace stopgo::platform {
class Button;
class Camera;
class RectTransform;
class ScrollRect;
class Text;
class Transform;
} // namespace stopgo::platform
namespace stopgo::frame {
class IRemoteConfigProvider;
}
namespace stopgo::features {
class CharacterService;
class IAchievementsRecorder;
} // namespace stopgo::features

namespace stopgo::ui {

class CharacterItem;
class CharacterPanel;
class CharacterTabButton;
class CharacterTabGroup;
class CoinsFlightAnimator;

// The skin shop, opened from the tab bar's SKINS tab (which stays, with the coin counter): rarity
// tabs, a scrolling grid of the tab's skins with still previews, the selected skin in the detail
// panel, and a gift of coins for a rewarded ad. Opening selects the equipped skin's tab and cell.
class SkinShopScreen final : public BaseScreen {
public:
    static constexpr const char* kAdsRewardKey = "Shop_Ads_Reward";
    static constexpr const char* kGiftPlacement = "gift_ads";
    static constexpr int kGiftFlightIcons = 10;

    struct Parts {
        CharacterPanel* characterPanel = nullptr;
        CharacterTabGroup* tabGroup = nullptr;
        platform::Transform* itemRoot = nullptr;
        std::string itemTemplate; // a template with a CharacterItem
        platform::ScrollRect* scrollRect = nullptr;
        platform::RectTransform* scrollAnchor = nullptr;
        platform::Button* coinsRewardButton = nullptr;
        platform::Text* coinsRewardText = nullptr;
    };

    explicit SkinShopScreen(const Parts& parts);

    // coinsFlight and achievements may be null (no flight, nothing recorded).
    void Construct(frame::IRemoteConfigProvider& remoteConfigProvider,
                   features::CharacterService& characterService,
                   features::IAchievementsRecorder* achievements, CoinsFlightAnimator* coinsFlight);
    void InjectDependencies(platform::di::Scope& scope) override;

    bool ShowTabBar() const override { return true; }
    bool ShowCurrencyPanel() const override { return true; }
    void Show() override;
    void Hide() override;
    void SelectTab(types::CharacterRarity rarity);
    // Shows that skin in the panel; the gift is offered unless it is priced in ads.
    void SelectCharacter(const std::string& id);

    // The skins a tab lists, in order: by pricing (coins first) then cost, equal ones in catalogue
    // order; the Legendary tab starts with the Legendary chapter rewards. Each skin once.
    static std::vector<const types::CharacterData*> TabContent(const features::CharacterService& service,
                                                               types::CharacterRarity rarity);

    int AdsReward() const;
    const std::vector<platform::Ref<CharacterItem>>& Items() const { return _items; }
    CharacterItem* SelectedItem() const { return _selectedItem.Get(); }
    const types::CharacterData* SelectedCharacter() const { return _selectedCharacter; }
    CharacterPanel* Panel() const { return _characterPanel.Get(); }
    CharacterTabGroup* TabGroup() const { return _tabGroup.Get(); }
    bool ShowsGift() const;
    // The gift button's action.
    void OnCoinsRewardClick();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnTabChanged(CharacterTabButton& tab);
    void Rebuild(const CharacterTabButton& tab);
    void SelectItem(CharacterItem& item);
    void ScrollTo(CharacterItem& item);
    void OnItemClick(CharacterItem& item);
    void OnGiftPaid();
    void UncoverCamera();

    platform::Ref<CharacterPanel> _characterPanel;
    platform::Ref<CharacterTabGroup> _tabGroup;
    platform::Ref<platform::Transform> _itemRoot;
    std::string _itemTemplate;
    platform::Ref<platform::ScrollRect> _scrollRect;
    platform::Ref<platform::RectTransform> _scrollAnchor;
    platform::Ref<platform::Button> _coinsRewardButton;
    platform::Ref<platform::Text> _coinsRewardText;
    frame::IRemoteConfigProvider* _remoteConfigProvider = nullptr;
    features::CharacterService* _characterService = nullptr;
    features::IAchievementsRecorder* _achievementsService = nullptr;
    CoinsFlightAnimator* _coinsFlightAnimator = nullptr;
    std::vector<platform::Ref<CharacterItem>> _items;
    platform::Ref<CharacterItem> _selectedItem;
    const types::CharacterData* _selectedCharacter = nullptr;
    platform::Ref<CharacterTabButton> _builtTab;
    platform::Ref<platform::Camera> _coveredCamera;
    platform::SubscriptionBag _itemClicks;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui

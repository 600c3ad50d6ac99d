#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "ui/base/BaseScreen.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stopgo::platform {
class Text;
class Transform;
} // namespace stopgo::platform
namespace stopgo::features {
class DailyMissionsService;
}

namespace stopgo::ui {

class CoinsFlightAnimator;
class DailyMissionsButtonView;
class DailyMissionsCardView;
class DailyMissionsChapterView;
class DailyMissionsRewardPresenter;
class UIService;

// The day's missions: the chapter's progress and reward on top, a card per mission (REROLL before the
// evening, SKIP by ad in it, CLAIM once done), CLAIM ALL when every mission waits to be claimed, GET
// NEW MISSIONS by ad once all are claimed, and the time left to the next mission day. It only
// presents: the service holds the rules and pays.
class DailyMissionsScreen final : public BaseScreen {
public:
    static constexpr const char* kRefreshText = "THE MISSIONS WILL REFRESH IN ";
    using CardFactory = std::function<DailyMissionsCardView&(platform::Transform& parent, int number)>;

    struct Parts {
        DailyMissionsChapterView* chapterView = nullptr;
        platform::Transform* cardsRoot = nullptr;
        std::vector<DailyMissionsCardView*> cards;
        CardFactory makeCard; // a further card when the day has more missions
        float cardSpacing = 230.f;
        DailyMissionsButtonView* claimAllButton = nullptr;
        DailyMissionsButtonView* newMissionsButton = nullptr;
        platform::Text* refreshLabel = nullptr;
    };

    explicit DailyMissionsScreen(const Parts& parts);
    ~DailyMissionsScreen() override;

    void Construct(features::DailyMissionsService& missions, UIService& uiService,
                   CoinsFlightAnimator& coins);
    void InjectDependencies(platform::di::Scope& scope) override;

    bool ShowTabBar() const override { return true; }
    bool ShowCurrencyPanel() const override { return true; }
    void Show() override;
    void Hide() override;

    // "THE MISSIONS WILL REFRESH IN 03:59:59" for seconds left.
    static std::string CountdownText(std::int64_t seconds);
    void UpdateCountdown();
    void RefreshView();

    // The buttons' actions.
    void OnMissionAction(DailyMissionsCardView& card);
    void OnSetAction();

    int ActiveCards() const;
    DailyMissionsCardView* CardAt(int position) const; // by the order shown
    DailyMissionsRewardPresenter* Presenter() const { return _rewards.get(); }

protected:
    void OnDestroy() override;

private:
    void BindButtons();
    void Tick();

    platform::Ref<DailyMissionsChapterView> _chapterView;
    platform::Ref<platform::Transform> _cardsRoot;
    std::vector<platform::Ref<DailyMissionsCardView>> _cards;
    CardFactory _makeCard;
    float _cardSpacing;
    platform::Ref<DailyMissionsButtonView> _claimAllButton;
    platform::Ref<DailyMissionsButtonView> _newMissionsButton;
    platform::Ref<platform::Text> _refreshLabel;
    features::DailyMissionsService* _missions = nullptr;
    UIService* _uiService = nullptr;
    CoinsFlightAnimator* _coins = nullptr;
    std::unique_ptr<DailyMissionsRewardPresenter> _rewards;
    std::vector<int> _order; // card indexes in the order shown
    bool _lastBusy = false;
    bool _lastEvening = false;
    platform::Subscription _refreshRoutine;
    platform::Subscription _missionsChanged;
    platform::Subscription _rewardsChanged;
    platform::SubscriptionBag _setClicks;
};

} // namespace stopgo::ui

/*
 * Declares a day card that is built from optional parts, gets its service by injection and its day
 * through Init. The state is a stored result of the last refresh, not a live question to the
 * service. The screen relies on that to find the card being claimed and must refresh the cards
 * afterwards.
 */
#pragma once

#include "frame/staticdata/DailyRewardConfig.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <glm/glm.hpp>

#include <vector>

namespace stopgo::platform {
class GameObject;
class Graphic;
class RectTransform;
class Text;
} // namespace stopgo::platform
namespace stopgo::features {
class DailyRewardsService;
}

namespace stopgo::ui {

class DailyChestView;
class DailyRewardCoinsView;
class DailyRewardSkinView;

// One day's card: what the day gives (as a claim would give it now) and its state: locked,
// available today, the one-more day, or claimed.
class DailyRewardItem final : public platform::Component {
public:
    // Exactly one state holds at a time, and each one has its own group of objects in Parts.
    enum class State { Locked, Available, OneMore, Claimed };

    // Plain pointers to objects the card does not own; the constructor turns them into refs. Views
    // left null are skipped when the card updates.
    struct Parts {
        std::vector<platform::GameObject*> nonActiveElements;
        std::vector<platform::GameObject*> activeElements;
        std::vector<platform::GameObject*> nextElements;
        std::vector<platform::GameObject*> claimedElements;
        std::vector<platform::Graphic*> claimedFadeElements;
        glm::vec4 claimedFadeColor{0.62f, 0.64f, 0.74f, 1.f};
        DailyRewardCoinsView* coinsView = nullptr;
        DailyRewardSkinView* skinView = nullptr;
        DailyChestView* chestView = nullptr;
        platform::Text* dayText = nullptr;
    };

    explicit DailyRewardItem(const Parts& parts);

    void Construct(features::DailyRewardsService& rewardsService);
    void InjectDependencies(platform::di::Scope& scope) override;

    void Init(const frame::DailyRewardConfig& config);
    // Does nothing until both the config and the service are present.
    void Refresh();

    // The card's config; null before Init.
    const frame::DailyRewardConfig* RewardConfig() const { return _hasConfig ? &_rewardConfig : nullptr; }
    // Locked is also the value before the first refresh, so check RewardConfig() to tell a locked
    // day from a card without one.
    State CurrentState() const { return _state; }
    // Where a claim's coin flight starts: the coins view, else the card itself.
    platform::RectTransform& CoinFlightOrigin();

private:
    void UpdateRewardView();
    void UpdateState();
    void SetRays(bool on);

    std::vector<platform::Ref<platform::GameObject>> _nonActiveElements;
    std::vector<platform::Ref<platform::GameObject>> _activeElements;
    std::vector<platform::Ref<platform::GameObject>> _nextElements;
    std::vector<platform::Ref<platform::GameObject>> _claimedElements;
    std::vector<platform::Ref<platform::Graphic>> _claimedFadeElements;
    // Replaces the colour of the fade elements on a claimed day; in the other states they are set
    // to white.
    glm::vec4 _claimedFadeColor;
    platform::Ref<DailyRewardCoinsView> _coinsView;
    platform::Ref<DailyRewardSkinView> _skinView;
    platform::Ref<DailyChestView> _chestView;
    platform::Ref<platform::Text> _dayText;
    // Borrowed from the scope and null until Construct runs.
    features::DailyRewardsService* _rewardsService = nullptr;
    // A copy made by Init. RewardConfig() points at it, so the pointer's contents change when Init
    // gives the card another day.
    frame::DailyRewardConfig _rewardConfig;
    bool _hasConfig = false;
    State _state = State::Locked;
};

} // namespace stopgo::ui

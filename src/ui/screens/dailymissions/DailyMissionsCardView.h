#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "types/CharacterRarity.h"

#include <functional>
#include <string>
#include <vector>

namespace stopgo::platform {
class GameObject;
class Image;
class Text;
} // namespace stopgo::platform
namespace stopgo::frame::Data::Progress {
struct DailyMissionInstanceData;
}

namespace stopgo::ui {

class DailyMissionsButtonView;

// One mission card: what to do, the progress bar, the coins it pays, and one button that rerolls
// (SKIP in the evening) while the mission runs and claims once it is done. Claimed cards grey out.
class DailyMissionsCardView final : public platform::Component {
public:
    using Action = std::function<void(DailyMissionsCardView&)>;

    struct Parts {
        platform::Text* title = nullptr;
        platform::Text* progressLabel = nullptr;
        platform::Text* rewardLabel = nullptr;
        platform::Image* progressFill = nullptr;
        DailyMissionsButtonView* rerollButton = nullptr;
        DailyMissionsButtonView* claimButton = nullptr;
        std::vector<platform::GameObject*> missionContent; // shown while unclaimed
        platform::GameObject* claimedContent = nullptr;
    };

    explicit DailyMissionsCardView(const Parts& parts);

    // Both buttons call action with this card; none unbinds them.
    void Bind(Action action);
    void Refresh(const frame::Data::Progress::DailyMissionInstanceData& mission, bool interactable,
                 bool evening, bool freeReroll);
    void SetClaimed(bool claimed);
    // "<color=#RRGGBB>Rare</color>", in the rarity's shop colour.
    static std::string GetRarityText(types::CharacterRarity rarity);

    const std::string& InstanceId() const { return _instanceId; }
    bool IsClaimed() const { return _isClaimed; }
    DailyMissionsButtonView* RerollButton() const { return _rerollButton.Get(); }
    DailyMissionsButtonView* ClaimButton() const { return _claimButton.Get(); }
    platform::Text* Title() const { return _title.Get(); }

protected:
    void OnDestroy() override { Bind(nullptr); }

private:
    platform::Ref<platform::Text> _title;
    platform::Ref<platform::Text> _progressLabel;
    platform::Ref<platform::Text> _rewardLabel;
    platform::Ref<platform::Image> _progressFill;
    platform::Ref<DailyMissionsButtonView> _rerollButton;
    platform::Ref<DailyMissionsButtonView> _claimButton;
    std::vector<platform::Ref<platform::GameObject>> _missionContent;
    platform::Ref<platform::GameObject> _claimedContent;
    Action _onAction;
    platform::SubscriptionBag _clicks;
    std::string _instanceId;
    bool _isClaimed = false;
};

} // namespace stopgo::ui

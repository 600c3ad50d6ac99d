#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "ui/base/BasePopup.h"

namespace stopgo::platform {
class Button;
}
namespace stopgo::gameplay {
class GameManager;
}

namespace stopgo::ui {

// Announces a newly unlocked special level once: Play loads it at once and closes the popup, Later
// only closes it. PlayClicked tells the prompt that showed it which button ended this showing.
class SpecialLevelPopup : public BasePopup {
public:
    SpecialLevelPopup(platform::Button& playBtn, platform::Button& laterBtn);

    bool PlayClicked() const { return _playClicked; }
    // The base Show, a fresh PlayClicked, and the once-only flag of the kind cleared.
    void Show() override;

protected:
    void Awake() override;
    gameplay::GameManager* Manager() const;
    virtual void ClearAnnouncement() = 0;
    virtual void LoadLevel() = 0;
    // Whether the game can run this kind of level now; Play stays off otherwise.
    virtual bool CanPlay() const { return true; }

private:
    void OnPlay();
    void OnLater();

    bool _playClicked = false;
    platform::Ref<platform::Button> _playBtn;
    platform::Ref<platform::Button> _laterBtn;
    platform::Ref<gameplay::GameManager> _gameManager;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui

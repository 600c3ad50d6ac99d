#pragma once

#include "frame/saveload/ISaveConflictOverlayService.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <optional>

namespace stopgo::platform {
class Button;
class Text;
} // namespace stopgo::platform

namespace stopgo::ui {

class SaveView;

// Asks the player which copy of a conflicting saved record to keep: a card per record (the cloud
// one chosen at first), a tap on a card chooses it, and the use button answers with the choice,
// exactly once, and closes the overlay.
class SaveConflictOverlay final : public platform::Component {
public:
    static constexpr const char* kUseCloudText = "USE CLOUD";
    static constexpr const char* kUseLocalText = "USE LOCAL";

    SaveConflictOverlay(SaveView& cloudSaveView, SaveView& localSaveView, platform::Button& useButton,
                        platform::Text& useText);

    // Both records must stay valid until the callback has run.
    void Init(const frame::Data::Progress::PlayerData& cloudData,
              const frame::Data::Progress::PlayerData& localData,
              frame::ISaveConflictOverlayService::ChoiceCallback callback);
    void Show();
    void Hide();

    void SelectCloud();
    void SelectLocal();
    std::optional<frame::SaveConflictChoice> Choice() const { return _resolved; }

protected:
    void Awake() override;
    void OnDestroy() override { _subscriptions.DisposeAll(); }

private:
    void Select(frame::SaveConflictChoice choice);
    void OnUseButtonClick();

    platform::Ref<SaveView> _cloudSaveView;
    platform::Ref<SaveView> _localSaveView;
    platform::Ref<platform::Button> _useButton;
    platform::Ref<platform::Text> _useText;
    const frame::Data::Progress::PlayerData* _cloudData = nullptr;
    const frame::Data::Progress::PlayerData* _localData = nullptr;
    std::optional<frame::SaveConflictChoice> _resolved;
    frame::ISaveConflictOverlayService::ChoiceCallback _callback;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui

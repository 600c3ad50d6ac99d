#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/ui/IPointerClickHandler.h"

#include <cstdint>
#include <ctime>
#include <string>

namespace stopgo::platform {
class GameObject;
class Text;
} // namespace stopgo::platform
namespace stopgo::frame::Data::Progress {
struct PlayerData;
}

namespace stopgo::ui {

// One of the two cards of the save-conflict overlay: the record's level, how many levels it is
// ahead of or behind the other, and when it was last played. A click anywhere on it raises OnClick.
class SaveView final : public platform::Component, public platform::IPointerClickHandler {
public:
    struct Parts {
        platform::GameObject* selection = nullptr; // shown while this card is chosen
        platform::Text* lastPlayedTimeText = nullptr;
        platform::Text* levelText = nullptr;
        platform::Text* levelDeltaText = nullptr;
        platform::GameObject* levelDeltaUp = nullptr;
        platform::GameObject* levelDeltaDown = nullptr;
    };

    explicit SaveView(const Parts& parts);

    // levelDelta: this record's level minus the other's.
    void Init(const frame::Data::Progress::PlayerData& playerData, int levelDelta);
    void SetSelected(bool selected);
    bool IsSelected() const;

    platform::CallbackList<>& OnClick() { return _onClick; }
    void OnPointerClick(platform::PointerEventData& eventData) override;

    // "+3 LVL", "-2 LVL", "+0 LVL".
    static std::string LevelDeltaText(int levelDelta);
    // "N/A", "TODAY", "YESTERDAY" or "5 DAYS AGO", counting local calendar days from the save to now.
    static std::string LastPlayedText(std::int64_t lastSavedTimeMs, const std::tm& localNow);

private:
    platform::Ref<platform::GameObject> _selection;
    platform::Ref<platform::Text> _lastPlayedTimeText;
    platform::Ref<platform::Text> _levelText;
    platform::Ref<platform::Text> _levelDeltaText;
    platform::Ref<platform::GameObject> _levelDeltaUp;
    platform::Ref<platform::GameObject> _levelDeltaDown;
    platform::CallbackList<> _onClick;
};

} // namespace stopgo::ui

/*
 * Runs the choice between two saved records. Init hands each record to its card and preselects the
 * cloud one, taps on the cards go through Select, and the use button sends the current choice to
 * the callback. Init must come before the overlay can answer, as it supplies both the callback and
 * the first choice.
 */
#include "ui/overlays/SaveConflictOverlay.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "ui/overlays/SaveView.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <utility>

namespace stopgo::ui {

using namespace platform;
using frame::SaveConflictChoice;
using frame::Data::Progress::PlayerData;

namespace {
// a - b without overflow, however damaged the records are.
int LevelDelta(const PlayerData& a, const PlayerData& b) {
    // Subtracted in 64 bits and then clamped: INT_MAX against -1 gives 2147483648, which is cut
    // back to INT_MAX.
    const std::int64_t delta = static_cast<std::int64_t>(a.CurrentLevel) - b.CurrentLevel;
    return static_cast<int>(std::clamp<std::int64_t>(delta, INT_MIN, INT_MAX));
}
} // namespace

SaveConflictOverlay::SaveConflictOverlay(SaveView& cloudSaveView, SaveView& localSaveView, Button& useButton,
                                         Text& useText)
    : _cloudSaveView(cloudSaveView), _localSaveView(localSaveView), _useButton(useButton), _useText(useText) {
}

// The handlers capture this, so their subscriptions are kept in the bag that OnDestroy empties.
void SaveConflictOverlay::Awake() {
    if (auto* cloud = _cloudSaveView.Get()) {
        _subscriptions += cloud->OnClick().Add([this] { SelectCloud(); });
    }
    if (auto* local = _localSaveView.Get()) {
        _subscriptions += local->OnClick().Add([this] { SelectLocal(); });
    }
    if (auto* use = _useButton.Get()) {
        _subscriptions += use->OnClick().Add([this] { OnUseButtonClick(); });
    }
}

void SaveConflictOverlay::Init(const PlayerData& cloudData, const PlayerData& localData,
                               frame::ISaveConflictOverlayService::ChoiceCallback callback) {
    // Pointers are kept, not copies.
    _cloudData = &cloudData;
    _localData = &localData;
    _callback = std::move(callback);
    if (auto* cloud = _cloudSaveView.Get()) {
        // Each card gets its lead over the other: levels 12 and 9 give the cloud card 3 and the
        // local card -3.
        cloud->Init(cloudData, LevelDelta(cloudData, localData));
    }
    if (auto* local = _localSaveView.Get()) {
        local->Init(localData, LevelDelta(localData, cloudData));
    }
    // Also replaces a choice left from an earlier conflict, as answering doesn't clear it.
    SelectCloud();
}

void SaveConflictOverlay::Show() {
    GetGameObject().SetActive(true);
}

void SaveConflictOverlay::Hide() {
    GetGameObject().SetActive(false);
}

void SaveConflictOverlay::SelectCloud() {
    Select(SaveConflictChoice::Cloud);
}

void SaveConflictOverlay::SelectLocal() {
    Select(SaveConflictChoice::Local);
}

// The single place where the choice changes, which keeps the stored value, both card highlights
// and the button text in agreement.
void SaveConflictOverlay::Select(SaveConflictChoice choice) {
    _resolved = choice;
    const bool cloud = choice == SaveConflictChoice::Cloud;
    if (auto* view = _cloudSaveView.Get()) {
        view->SetSelected(cloud);
    }
    if (auto* view = _localSaveView.Get()) {
        view->SetSelected(!cloud);
    }
    if (auto* text = _useText.Get()) {
        text->SetText(cloud ? kUseCloudText : kUseLocalText);
    }
}

void SaveConflictOverlay::OnUseButtonClick() {
    // No choice exists until Init or a card tap has made one.
    if (!_resolved) {
        Log::Error("Save data not selected!");
        return;
    }
    // Callback and choice are both taken out before the call. A second press then finds no
    // callback, and an answer that calls Init again can store a new callback and choice without
    // disturbing this one.
    auto callback = std::exchange(_callback, nullptr);
    const SaveConflictChoice choice = *_resolved;
    // Hidden first, so an answer that raises a new conflict leaves the overlay up for it.
    Hide();
    if (callback) {
        callback(choice);
    }
}

} // namespace stopgo::ui

#pragma once

#include "frame/saveload/ISaveConflictOverlayService.h"
#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/Object.h"

namespace stopgo::ui {

class SaveConflictOverlay;
class SaveConflictOverlayFactory;

// Puts a save conflict before the player. Without the overlay's template nobody could answer, so
// the default choice (the cloud record) is given on the next frame, with an error line.
class SaveConflictOverlayService final : public frame::ISaveConflictOverlayService {
public:
    explicit SaveConflictOverlayService(SaveConflictOverlayFactory& overlayFactory);

    void ShowOverlay(const frame::Data::Progress::PlayerData& cloudData,
                     const frame::Data::Progress::PlayerData& localData, ChoiceCallback callback) override;
    // Hides an overlay that was made; nothing otherwise.
    void HideOverlay();

    SaveConflictOverlay* Overlay() const;

private:
    static platform::Routine AnswerDefault(ChoiceCallback callback);

    SaveConflictOverlayFactory& _overlayFactory;
    platform::Ref<SaveConflictOverlay> _overlay;
    platform::RoutineRunner _routines{"SaveConflictOverlayService"};
};

} // namespace stopgo::ui

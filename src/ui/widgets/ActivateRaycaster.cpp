/*
 * Blocks raycasts from Awake on, then a routine begun in Start counts frames, unblocks them and
 * destroys the component.
 */
#include "ui/widgets/ActivateRaycaster.h"

#include "platform/routine/RoutineRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"

namespace stopgo::ui {

using namespace platform;

void ActivateRaycaster::Awake() {
    auto* group = GetGameObject().GetComponent<CanvasGroup>();
    if (!group) {
        group = &GetGameObject().AddComponent<CanvasGroup>();
    }
    group->SetBlocksRaycasts(false);
}

void ActivateRaycaster::Start() {
    StartRoutine(Activate(this));
}

Routine ActivateRaycaster::Activate(ActivateRaycaster* self) {
    // A count of 5 waits five frames; zero or less goes straight on.
    for (int i = 0; i < self->_frameCountToSkip; ++i) {
        co_await NextFrame{};
    }
    // Looked up again, since the group may have gone during the wait.
    if (auto* group = self->GetGameObject().GetComponent<CanvasGroup>()) {
        group->SetBlocksRaycasts(true);
    }
    SceneManager::Destroy(self);
}

} // namespace stopgo::ui

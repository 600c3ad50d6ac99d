/*
 * On each enable, clears particles left from the previous showing before emitting the configured
 * count, so repeated showings do not pile up.
 */
#include "ui/screens/common/BurstOnEnable.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/UiParticleBurst.h"

namespace stopgo::ui {

void BurstOnEnable::OnEnable() {
    if (auto* burst = GetGameObject().GetComponent<platform::UiParticleBurst>()) {
        burst->Clear();
        burst->Emit(_count);
    }
}

} // namespace stopgo::ui

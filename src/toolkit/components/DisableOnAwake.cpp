/*
 * Switches its own object off from within the Awake callback.
 */
#include "toolkit/components/DisableOnAwake.h"

#include "platform/scene/GameObject.h"

namespace stopgo::toolkit {

void DisableOnAwake::Awake() {
    GetGameObject().SetActive(false);
}

} // namespace stopgo::toolkit

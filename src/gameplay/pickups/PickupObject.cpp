#include "gameplay/pickups/PickupObject.h"

#include "platform/scene/GameObject.h"

namespace stopgo::gameplay {

void PickupObject::OnReset() {
    GetGameObject().SetActive(true);
}

bool PickupObject::SetParams(std::string_view, std::string*) {
    return true;
}

} // namespace stopgo::gameplay

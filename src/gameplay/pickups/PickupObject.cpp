/*
 * Supplies the default behaviour of a pick-up: a reset or commission activates its object, and a
 * decommission deactivates it before handing it back to the pool. Touches and parameter text have
 * no effect here.
 */
#include "gameplay/pickups/PickupObject.h"

#include "platform/scene/GameObject.h"
#include "toolkit/pooling/PoolingExt.h"

namespace stopgo::gameplay {

void PickupObject::PickUpBy(PlayerController&) {}

void PickupObject::OnReset() {
    GetGameObject().SetActive(true);
}

bool PickupObject::SetParams(std::string_view, std::string*) {
    return true;
}

void PickupObject::Commission() {
    GetGameObject().SetActive(true);
}

void PickupObject::Decommission() {
    GetGameObject().SetActive(false);
    toolkit::PoolingExt::ReturnToPool(*this);
}

} // namespace stopgo::gameplay

#include "gameplay/pickups/PickupMovingCoin.h"

namespace stopgo::gameplay {

bool PickupMovingCoin::SetParams(std::string_view objectParams, std::string* problem) {
    if (objectParams.empty()) {
        return true;
    }
    auto params = PickUpMovingCoinParams::Parse(objectParams, _params, problem);
    if (!params) {
        return false;
    }
    _params = *params;
    if (auto why = _params.Problem()) {
        if (problem != nullptr) {
            *problem = *why;
        }
        return false;
    }
    return true;
}

} // namespace stopgo::gameplay

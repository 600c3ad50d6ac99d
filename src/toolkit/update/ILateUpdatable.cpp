/*
 * Takes a dying element out of the late phase through the ILateUpdatable overload of Forget.
 */
#include "toolkit/update/ILateUpdatable.h"

#include "toolkit/update/UpdateManager.h"

namespace stopgo::toolkit {

ILateUpdatable::~ILateUpdatable() {
    UpdateManager::Forget(this);
}

} // namespace stopgo::toolkit

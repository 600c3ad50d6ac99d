/*
 * Takes a dying element out of the per-frame phase through the IUpdatable overload of Forget.
 */
#include "toolkit/update/IUpdatable.h"

#include "toolkit/update/UpdateManager.h"

namespace stopgo::toolkit {

IUpdatable::~IUpdatable() {
    UpdateManager::Forget(this);
}

} // namespace stopgo::toolkit

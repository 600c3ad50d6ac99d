/*
 * Takes a dying element out of the fixed-step phase; the type of this picks the Forget overload.
 */
#include "toolkit/update/IFixedUpdatable.h"

#include "toolkit/update/UpdateManager.h"

namespace stopgo::toolkit {

IFixedUpdatable::~IFixedUpdatable() {
    UpdateManager::Forget(this);
}

} // namespace stopgo::toolkit

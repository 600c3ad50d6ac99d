/*
 * Gives loaders a default Load that throws std::logic_error, which
 * SDKLoader::StartLoadingOperations catches and logs.
 */
#include "integration/sdkloading/LoadingOperation.h"

#include <stdexcept>

namespace stopgo::integration {

void LoadingOperation::Load() {
    throw std::logic_error("LoadingOperation.Load is not implemented");
}

} // namespace stopgo::integration

#pragma once

#include "integration/sdkloading/ILoadingOperation.h"

namespace stopgo::integration {

// The base of the SDK loaders. Its own Load throws: a loader that forgets to override it is
// reported by the loading sequence instead of silently starting nothing.
class LoadingOperation : public ILoadingOperation {
public:
    void Load() override;
};

} // namespace stopgo::integration

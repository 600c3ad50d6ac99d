#pragma once

#include "frame/saveload/ISaveLoadCoordinator.h"
#include "frame/state/ISaveRequestHandler.h"

namespace stopgo::frame {

// Synchronises as a first run without a cloud would: installs a fresh record into GameValues and
// completes at once. Save requests are only counted: nothing is written yet.
class StandInSaveLoadCoordinator final : public ISaveLoadCoordinator, public ISaveRequestHandler {
public:
    // The callback's exception is logged, as the real coordinator guards its callbacks.
    void Synchronize(std::function<void()> onSynchronized) override;
    void RequestSave() override { ++_saveRequestCount; }

    int SynchronizeCount() const { return _synchronizeCount; }
    int SaveRequestCount() const { return _saveRequestCount; }

private:
    int _synchronizeCount = 0;
    int _saveRequestCount = 0;
};

} // namespace stopgo::frame

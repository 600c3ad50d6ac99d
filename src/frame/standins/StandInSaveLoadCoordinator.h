#pragma once

#include "frame/records/PlayerData.h"
#include "frame/saveload/ISaveLoadCoordinator.h"

#include <optional>

namespace stopgo::frame {

// Synchronises as a first run without a cloud would: installs a fresh record and completes at once.
class StandInSaveLoadCoordinator final : public ISaveLoadCoordinator {
public:
    // The callback's exception is logged, as the real coordinator guards its callbacks.
    void Synchronize(std::function<void()> onSynchronized) override;

    // The installed record; empty before the first synchronisation.
    const std::optional<Data::Progress::PlayerData>& InstalledData() const { return _data; }

private:
    std::optional<Data::Progress::PlayerData> _data;
};

} // namespace stopgo::frame

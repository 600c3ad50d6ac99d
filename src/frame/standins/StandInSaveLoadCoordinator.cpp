/*
 * Installs a default record before running the callback, so the callback can already read
 * GameValues.
 */
#include "frame/standins/StandInSaveLoadCoordinator.h"

#include "frame/records/PlayerData.h"
#include "frame/state/GameValues.h"
#include "platform/core/Log.h"

#include <exception>
#include <string>

namespace stopgo::frame {

void StandInSaveLoadCoordinator::Synchronize(std::function<void()> onSynchronized) {
    ++_synchronizeCount;
    Data::GameValues::SetData(Data::Progress::PlayerData{});
    if (!onSynchronized) {
        return;
    }
    // Only exceptions derived from std::exception are logged here; anything else thrown passes on
    // to the caller of Synchronize.
    try {
        onSynchronized();
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[SaveLoadCoordinator] synchronisation callback threw: ") +
                             e.what());
    }
}

} // namespace stopgo::frame

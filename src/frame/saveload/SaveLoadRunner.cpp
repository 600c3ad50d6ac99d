#include "frame/saveload/SaveLoadRunner.h"

#include "frame/saveload/SaveLoadCoordinator.h"
#include "platform/di/Scope.h"

namespace stopgo::frame {

void SaveLoadRunner::Construct(SaveLoadCoordinator& saveLoadCoordinator) {
    _saveLoadCoordinator = &saveLoadCoordinator;
}

void SaveLoadRunner::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &SaveLoadRunner::Construct);
}

void SaveLoadRunner::LateUpdate() {
    if (_saveLoadCoordinator && _saveLoadCoordinator->IsSaveRequested()) {
        _saveLoadCoordinator->ForceSave(nullptr);
    }
}

void SaveLoadRunner::OnApplicationPause(bool paused) {
    // Only going to the background: the process may be ended there without another word.
    if (paused && _saveLoadCoordinator) {
        _saveLoadCoordinator->ForceSave(nullptr);
    }
}

void SaveLoadRunner::OnApplicationQuit() {
    if (_saveLoadCoordinator) {
        _saveLoadCoordinator->ForceSave(nullptr);
    }
}

} // namespace stopgo::frame

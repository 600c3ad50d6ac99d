#include "frame/saveload/SaveLoadRunner.h"

#include "frame/saveload/SaveLoadCoordinator.h"
#include "platform/di/Scope.h"
#include "platform/engine/Engine.h"

namespace stopgo::frame {

void SaveLoadRunner::Construct(SaveLoadCoordinator& saveLoadCoordinator) {
    _saveLoadCoordinator = &saveLoadCoordinator;
}

void SaveLoadRunner::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &SaveLoadRunner::Construct);
}

void SaveLoadRunner::OnEnable() {
    // Taps are delivered and tweens end after the components' late phase: the save waits for them.
    if (auto* engine = platform::Engine::Current()) {
        _afterUi = engine->AddHook(platform::EnginePhase::UI, [this] { SaveWhenRequested(); });
    }
}

void SaveLoadRunner::OnDisable() {
    _afterUi.Dispose();
}

void SaveLoadRunner::LateUpdate() {
    if (!_afterUi.IsActive()) { // no engine to hook into: the late phase is the latest there is
        SaveWhenRequested();
    }
}

void SaveLoadRunner::SaveWhenRequested() {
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

/*
 * Switches a component on and off and makes its routine runner on first use. SetEnabled always
 * stores the new flag, but calls back only when the component is awake, outside a batch and active
 * in the hierarchy; in other cases SceneManager::ActivateComponent reads the stored flag later.
 */
#include "platform/scene/Component.h"

#include "platform/routine/RoutineRunner.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

namespace stopgo::platform {

Component::Component() = default;
Component::~Component() = default;

Transform& Component::GetTransform() const { return _gameObject->GetTransform(); }

const std::string& Component::Name() const { return _gameObject->Name(); }

void Component::SetEnabled(bool enabled) {
    if (_enabled == enabled) {
        return;
    }
    _enabled = enabled;
    if (_inBatch || !_awoken || !_gameObject->ActiveInHierarchy()) {
        return;
    }
    // _enableCalled keeps the two callbacks paired. It changes before the call, so
    // SetEnabled(false) made inside OnEnable still reaches OnDisable.
    if (enabled && !_enableCalled) {
        _enableCalled = true;
        ComponentDispatch::OnEnable(*this);
    } else if (!enabled && _enableCalled) {
        _enableCalled = false;
        ComponentDispatch::OnDisable(*this);
    }
}

RoutineRunner& Component::Routines() {
    if (!_routines) {
        _routines = std::make_unique<RoutineRunner>(_gameObject ? _gameObject->Name() : std::string("component"));
    }
    return *_routines;
}

RoutineHandle Component::StartRoutine(Routine routine) { return Routines().Start(std::move(routine)); }

void Component::StopRoutine(RoutineHandle& handle) {
    if (_routines) {
        _routines->Stop(handle);
    }
}

void Component::StopAllRoutines() {
    if (_routines) {
        _routines->StopAll();
    }
}

void Component::InjectDependencies(di::Scope&) {}

} // namespace stopgo::platform

#pragma once

#include "platform/scene/Object.h"

#include <cstddef>
#include <memory>
#include <string>

namespace stopgo::platform {

class GameObject;
class Transform;
class Collider;
class RoutineRunner;
struct RoutineHandle;
class Routine;
namespace di {
class Scope;
}

// A behaviour attached to a GameObject, with the engine callbacks of common game engines:
// Awake once on creation (or first activation), OnEnable when it becomes active in the hierarchy,
// Start before its first Update, Update/LateUpdate/FixedUpdate each frame, OnDisable, and OnDestroy
// when the deferred destroy is applied at the end of the frame.
class Component : public Object {
public:
    ~Component() override;

    GameObject& GetGameObject() const { return *_gameObject; }
    Transform& GetTransform() const;
    const std::string& Name() const;

    // The behaviour's own switch; callbacks run only while enabled and active in the hierarchy.
    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const { return _enableCalled; }
    bool IsStarted() const { return _started; }

    // The component's routines; they stop when its object is deactivated or destroyed.
    RoutineRunner& Routines();
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle& handle);
    void StopAllRoutines();

    // Called through the container before Awake when built from a template; override to call
    // `scope.Inject(this, &MyComponent::Construct)`.
    virtual void InjectDependencies(di::Scope& scope);

protected:
    Component();

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationFocus(bool /*focused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class GameObject;
    friend class SceneManager;
    friend struct SceneInternals;
    friend class ComponentDispatch;

    GameObject* _gameObject = nullptr;
    std::unique_ptr<RoutineRunner> _routines;
    bool _enabled = true;
    bool _awoken = false;
    bool _enableCalled = false;
    bool _started = false;
    bool _destroyPending = false;
    bool _destroyCalled = false; // OnDestroy has run: a teardown that goes round again skips it
    bool _inBatch = false; // built from a template, waiting for injection and activation
    std::size_t _dispatchIndex = static_cast<std::size_t>(-1);
};

} // namespace stopgo::platform

#pragma once

#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorHash.h"
#include "platform/animation/AnimatorStateInfo.h"
#include "platform/animation/AnimatorTransitionInfo.h"
#include "platform/rx/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform {

class Transform;

// Normal: advances by the scaled frame step; UnscaledTime: by the unscaled one (menus in slow motion).
enum class AnimatorUpdateMode { Normal, UnscaledTime };

// Plays an AnimatorController on its object. While enabled it advances once per frame from its
// component Update; Update(dt) advances it by hand (also while disabled, for animators driven by
// code). Each update: states advance, transitions are taken, poses are applied to the transforms,
// then events and state behaviours are delivered (so their callbacks may use the animator freely).
// Play and CrossFade take effect at once; the behaviours hear of it at the next update.
// The state is kept while the component is disabled; Rebind() starts over.
class Animator : public Component {
public:
    // Play's normalizedTime default: start the state from 0, or keep it going if it already plays.
    static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();

    static constexpr int StringToHash(std::string_view name) { return AnimatorHash(name); }

    Animator();
    ~Animator() override;

    // Instantiates the states' behaviours for this animator and starts from the default states with
    // default parameters. Null stops animating.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* Controller() const { return _controller.get(); }

    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }
    AnimatorUpdateMode UpdateMode() const { return _updateMode; }
    void SetUpdateMode(AnimatorUpdateMode mode) { _updateMode = mode; }

    // Parameters by name or by StringToHash id. A missing parameter or a type mismatch is logged and
    // changes nothing (reads give 0 / false).
    void SetBool(std::string_view name, bool value);
    void SetBool(int id, bool value);
    bool GetBool(std::string_view name) const;
    bool GetBool(int id) const;
    void SetInteger(std::string_view name, int value);
    void SetInteger(int id, int value);
    int GetInteger(std::string_view name) const;
    int GetInteger(int id) const;
    void SetFloat(std::string_view name, float value);
    void SetFloat(int id, float value);
    float GetFloat(std::string_view name) const;
    float GetFloat(int id) const;
    // A trigger stays set until a transition consumes it or it is reset.
    void SetTrigger(std::string_view name);
    void SetTrigger(int id);
    void ResetTrigger(std::string_view name);
    void ResetTrigger(int id);
    bool HasParameter(int id) const;

    // Jumps to a state (in the first layer that has it). normalizedTime: where to start (kKeepTime:
    // from 0, unless that state already plays). An unknown state is logged and nothing changes.
    void Play(std::string_view state, float normalizedTime = kKeepTime);
    void Play(int stateHash, float normalizedTime = kKeepTime);
    void PlayInLayer(int layer, int stateHash, float normalizedTime = kKeepTime);
    // Crossfades to a state over a fraction of the current state's length, or over seconds; during a
    // crossfade already running, the side with more weight becomes the source.
    void CrossFade(std::string_view state, float normalizedDuration, float normalizedOffset = 0.f);
    void CrossFadeInFixedTime(std::string_view state, float seconds, float normalizedOffset = 0.f);
    bool HasState(int layer, int stateHash) const;

    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    // The destination of a crossfade in progress (all zero when none).
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const;
    AnimatorTransitionInfo GetAnimatorTransitionInfo(int layer = 0) const;

    int LayerCount() const { return static_cast<int>(_layers.size()); }
    // Layer 0 always plays at full weight.
    float GetLayerWeight(int layer) const;
    void SetLayerWeight(int layer, float weight);

    // Advances by deltaTime seconds (times Speed), applies the poses, then delivers events and
    // behaviour calls. Works while the component is disabled.
    void Update(float deltaTime);
    // Back to the default states and parameters.
    void Rebind();

    // Animation events by name, once each time playback passes them (several times when one update
    // spans several loops).
    CallbackList<const std::string&>& OnAnimationEvent() { return _onAnimationEvent; }

    // This animator's instance of a behaviour type, or null.
    template <class T> T* GetBehaviour() const {
        for (const auto& layer : _states) {
            for (const auto& state : layer) {
                for (const auto& b : state.behaviours) {
                    if (auto* typed = dynamic_cast<T*>(b.get())) {
                        return typed;
                    }
                }
            }
        }
        return nullptr;
    }

protected:
    void Update() override;

private:
    struct ParameterValue {
        float f = 0.f;
        int i = 0;
        bool b = false;
    };
    struct LayerRuntime {
        int current = -1;
        double time = 0.0;
        bool currentFresh = true; // entered since the last update: events at its start time fire
        int next = -1;            // crossfade destination
        double nextTime = 0.0;
        bool nextFresh = true;
        float elapsed = 0.f;
        float duration = 0.f;
        float weight = 1.f;
    };
    struct StateRuntime {
        std::vector<std::unique_ptr<StateMachineBehaviour>> behaviours;
        std::size_t firstTrack = 0;
    };
    struct Binding {
        Ref<Transform> transform;
        bool resolved = false;
    };
    enum class NoticeKind { Enter, Update, Exit, Event };
    struct Notice {
        NoticeKind kind = NoticeKind::Event;
        int layer = 0;
        int state = 0;
        int generation = 0;
        const AnimationEvent* event = nullptr;
        AnimatorStateInfo info;
    };

    const AnimatorState* StateAt(int layer, int state) const;
    AnimatorStateInfo InfoOf(int layer, int state, double time) const;
    float EffectiveSpeed(const AnimatorState& state) const;
    // The value of a parameter of that type, or null (logged): label names it in the message.
    const ParameterValue* FindValue(int id, AnimatorParameterType type, std::string_view label) const;
    void SetValue(int id, AnimatorParameterType type, std::string_view label, ParameterValue value);
    // Typed access for the public setters and getters (T: float, int or bool); label as above.
    template <class T> void SetParameter(int id, std::string_view label, AnimatorParameterType type, T value);
    template <class T> T GetParameter(int id, std::string_view label, AnimatorParameterType type) const;
    void PlayImpl(int layer, int stateHash, float normalizedTime, float fadeSeconds, bool fadeIsNormalized,
                  std::string_view label);
    bool ConditionsHold(const AnimatorTransition& t) const;
    void ConsumeTriggers(const AnimatorTransition& t);
    bool ExitTimeReached(const AnimatorState& s, float exitTime, double prev, double now, bool fresh) const;

    void UpdateLayer(int layer, float step);
    const AnimatorTransition* FindTransition(int layer, double prev, double now, bool fresh) const;
    void StartTransition(int layer, const AnimatorTransition& t);
    void CollectEvents(int layer, int state, double prev, double now, bool inclusive);
    void Notify(std::vector<Notice>& into, NoticeKind kind, int layer, int state, double time);
    void ApplyPoses();
    void ApplyState(int layer, int state, double time, float weight);
    void Deliver(const Notice& notice);
    void Jump(int layer, int state, float normalizedTime, float fadeSeconds);
    int LayerOf(int stateHash) const;
    void ResetRuntime();

    std::shared_ptr<const AnimatorController> _controller;
    std::vector<ParameterValue> _parameters;
    std::vector<LayerRuntime> _layers;
    std::vector<std::vector<StateRuntime>> _states;
    std::vector<Binding> _bindings;
    std::vector<Notice> _notices;  // this update's, delivered after it
    std::vector<Notice> _deferred; // from Play/CrossFade, delivered by the next update
    // Behaviours of a replaced controller, kept until the outermost update is over.
    std::vector<std::vector<std::vector<StateRuntime>>> _retired;
    CallbackList<const std::string&> _onAnimationEvent;
    float _speed = 1.f;
    AnimatorUpdateMode _updateMode = AnimatorUpdateMode::Normal;
    int _depth = 0;
    int _generation = 0;
};

} // namespace stopgo::platform

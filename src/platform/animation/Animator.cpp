/*
 * Plays a controller's state machines, one per layer, and writes the resulting poses to the
 * transforms of the object. Setters, Play and CrossFade change parameters or layer state at once,
 * while Update(float) moves time on, takes transitions, applies poses and then delivers notices.
 * Notices travel through two queues: calls made by hand fill _deferred, and the running update
 * moves those into _notices ahead of its own. States, events and tracks are read from the shared
 * controller, while _layers, _parameters, _states and _bindings hold what belongs to this
 * animator. _generation counts controller changes, so that work begun under an earlier controller
 * can be recognised, and _depth counts nested updates started from callbacks.
 */
#include "platform/animation/Animator.h"

#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <type_traits>

namespace stopgo::platform {

namespace {
// A huge step over a very short looping state would fire its events without end; past this many
// passes in one update only the last ones fire.
constexpr double kMaxLoopsPerUpdate = 100.0;

// The switch has no default, so compilers that check enum coverage can point out a new type; the
// "?" serves values outside the enum.
const char* TypeName(AnimatorParameterType type) {
    switch (type) {
    case AnimatorParameterType::Float:
        return "float";
    case AnimatorParameterType::Int:
        return "int";
    case AnimatorParameterType::Bool:
        return "bool";
    case AnimatorParameterType::Trigger:
        return "trigger";
    }
    return "?";
}

// The field of a parameter value that holds a T: float, int, or bool (bools and triggers).
template <class T, class Value> auto& FieldOf(Value& value) {
    // Value may be const or not: auto& keeps that, so a getter receives a read-only field and a
    // setter a writable one from the same code.
    if constexpr (std::is_same_v<T, float>) {
        return value.f;
    } else if constexpr (std::is_same_v<T, int>) {
        return value.i;
    } else {
        // The assertion depends on T, so it fires only when this branch is instantiated for an
        // unsupported type.
        static_assert(std::is_same_v<T, bool>, "animator parameters are float, int or bool");
        return value.b;
    }
}

// Names a parameter or state in log lines: 'Speed' when called by name, id 42 when only the hash
// is known.
std::string Label(std::string_view name, int id) {
    return name.empty() ? "id " + std::to_string(id) : "'" + std::string(name) + "'";
}
} // namespace

// Room for a modest number of notices up front, so small updates need not allocate; these are not
// limits, the vectors still grow.
Animator::Animator() {
    _notices.reserve(16);
    _deferred.reserve(8);
}

Animator::~Animator() = default;

// --- controller ---

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    // A behaviour may be running right now and may itself have asked for this change. Moving the
    // outer vector keeps the inner storage in place, so Deliver's reference stays valid until the
    // outermost update clears _retired.
    if (_depth > 0) {
        _retired.push_back(std::move(_states));
    }
    _states.clear();
    _controller = std::move(controller);
    // From here on, pending state notices carry an old generation and Deliver drops them. Their
    // layer and state indices would otherwise point at the new controller's states.
    ++_generation;
    _deferred.clear();
    if (!_controller) {
        _parameters.clear();
        _layers.clear();
        _bindings.clear();
        return;
    }
    // Runs before the controller's layers are read, so the tables below are built from a
    // controller that has been through its checks.
    _controller->Validate();
    std::size_t tracks = 0;
    _states.resize(static_cast<std::size_t>(_controller->LayerCount()));
    for (int l = 0; l < _controller->LayerCount(); ++l) {
        auto& runtime = _states[static_cast<std::size_t>(l)];
        for (const auto& state : _controller->Layer(l).states) {
            StateRuntime& r = runtime.emplace_back();
            // Tracks are numbered across all layers and states, so one flat _bindings serves them:
            // states with 2, 0 and 3 tracks get firstTrack 0, 2 and 2, and _bindings gets 5
            // entries.
            r.firstTrack = tracks;
            tracks += state.Tracks().size();
            for (const auto& make : state.Behaviours()) {
                // A factory may return null; it is left out, so the delivery loop can dereference
                // each entry without a check.
                if (auto behaviour = make()) {
                    r.behaviours.push_back(std::move(behaviour));
                }
            }
        }
    }
    _bindings.assign(tracks, Binding{});
    ResetRuntime();
}

// Keeps the behaviour instances and sends no Exit notices. Dropping the bindings makes ApplyState
// look up the track paths again, which is needed after the child objects have changed.
void Animator::Rebind() {
    if (_controller) {
        ResetRuntime();
        for (auto& b : _bindings) {
            b = Binding{};
        }
    }
}

// Needs a controller. Fresh layers have current = -1, which makes the next UpdateLayer enter the
// default state and send its Enter notice.
void Animator::ResetRuntime() {
    // These notices speak of states that are being abandoned, so they must not reach the next
    // update.
    _deferred.clear();
    const auto& params = _controller->Parameters();
    _parameters.resize(params.size());
    for (std::size_t i = 0; i < params.size(); ++i) {
        _parameters[i] = ParameterValue{params[i].defaultFloat, params[i].defaultInt, params[i].defaultBool};
    }
    _layers.assign(static_cast<std::size_t>(_controller->LayerCount()), LayerRuntime{});
    for (int l = 0; l < _controller->LayerCount(); ++l) {
        _layers[static_cast<std::size_t>(l)].weight = _controller->Layer(l).defaultWeight;
    }
}

// --- parameters ---

const Animator::ParameterValue* Animator::FindValue(int id, AnimatorParameterType type,
                                                    std::string_view label) const {
    if (!_controller) {
        Log::Warning("[Animator] " + Name() + ": parameter " + Label(label, id) +
                     " used without a controller");
        return nullptr;
    }
    // The index found in the controller is used for _parameters too: ResetRuntime sizes and fills
    // it in the controller's parameter order, and the two must stay parallel.
    const int index = _controller->FindParameter(id);
    if (index < 0) {
        Log::Warning("[Animator] " + Name() + ": controller " + _controller->Name() + " has no parameter " +
                     Label(label, id));
        return nullptr;
    }
    const auto actual = _controller->Parameters()[static_cast<std::size_t>(index)].type;
    if (actual != type) {
        Log::Warning("[Animator] " + Name() + ": parameter " + Label(label, id) + " is a " +
                     TypeName(actual) + ", used as a " + TypeName(type));
        return nullptr;
    }
    return &_parameters[static_cast<std::size_t>(index)];
}

// Shares the const lookup and its warnings with the getters. Casting the const away is allowed
// because _parameters is not a const object and this method is not const.
void Animator::SetValue(int id, AnimatorParameterType type, std::string_view label, ParameterValue value) {
    if (const ParameterValue* found = FindValue(id, type, label)) {
        *const_cast<ParameterValue*>(found) = value;
    }
}

// The setters let T follow from the value passed. The getters must spell it out, as there it
// appears only in the return type.
template <class T>
void Animator::SetParameter(int id, std::string_view label, AnimatorParameterType type, T value) {
    ParameterValue stored; // the other fields read 0, as a fresh value of this type
    FieldOf<T>(stored) = value;
    SetValue(id, type, label, stored);
}

template <class T>
T Animator::GetParameter(int id, std::string_view label, AnimatorParameterType type) const {
    const ParameterValue* found = FindValue(id, type, label);
    return found ? FieldOf<T>(*found) : T{};
}

void Animator::SetBool(std::string_view name, bool value) {
    SetParameter(StringToHash(name), name, AnimatorParameterType::Bool, value);
}
void Animator::SetBool(int id, bool value) {
    SetParameter(id, {}, AnimatorParameterType::Bool, value);
}
bool Animator::GetBool(std::string_view name) const {
    return GetParameter<bool>(StringToHash(name), name, AnimatorParameterType::Bool);
}
bool Animator::GetBool(int id) const {
    return GetParameter<bool>(id, {}, AnimatorParameterType::Bool);
}
void Animator::SetInteger(std::string_view name, int value) {
    SetParameter(StringToHash(name), name, AnimatorParameterType::Int, value);
}
void Animator::SetInteger(int id, int value) {
    SetParameter(id, {}, AnimatorParameterType::Int, value);
}
int Animator::GetInteger(std::string_view name) const {
    return GetParameter<int>(StringToHash(name), name, AnimatorParameterType::Int);
}
int Animator::GetInteger(int id) const {
    return GetParameter<int>(id, {}, AnimatorParameterType::Int);
}
void Animator::SetFloat(std::string_view name, float value) {
    SetParameter(StringToHash(name), name, AnimatorParameterType::Float, value);
}
void Animator::SetFloat(int id, float value) {
    SetParameter(id, {}, AnimatorParameterType::Float, value);
}
float Animator::GetFloat(std::string_view name) const {
    return GetParameter<float>(StringToHash(name), name, AnimatorParameterType::Float);
}
float Animator::GetFloat(int id) const {
    return GetParameter<float>(id, {}, AnimatorParameterType::Float);
}
void Animator::SetTrigger(std::string_view name) {
    SetParameter(StringToHash(name), name, AnimatorParameterType::Trigger, true);
}
void Animator::SetTrigger(int id) {
    SetParameter(id, {}, AnimatorParameterType::Trigger, true);
}
void Animator::ResetTrigger(std::string_view name) {
    SetParameter(StringToHash(name), name, AnimatorParameterType::Trigger, false);
}
void Animator::ResetTrigger(int id) {
    SetParameter(id, {}, AnimatorParameterType::Trigger, false);
}

// Asks quietly, without the warning a getter logs, so callers can probe for optional parameters.
bool Animator::HasParameter(int id) const {
    return _controller && _controller->FindParameter(id) >= 0;
}

// The conditions are joined by "and": an empty list holds, and one unknown parameter makes the
// whole transition fail.
bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    for (const auto& c : t.conditions) {
        const int index = _controller->FindParameter(c.parameterHash);
        if (index < 0) {
            return false;
        }
        const auto type = _controller->Parameters()[static_cast<std::size_t>(index)].type;
        const ParameterValue& v = _parameters[static_cast<std::size_t>(index)];
        const float number = type == AnimatorParameterType::Float ? v.f : static_cast<float>(v.i);
        bool holds = false;
        switch (c.mode) {
        case AnimatorConditionMode::If:
            // If and IfNot fail on a float or int parameter, so IfNot is not simply the opposite
            // of If there.
            holds = (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) && v.b;
            break;
        case AnimatorConditionMode::IfNot:
            holds = (type == AnimatorParameterType::Bool || type == AnimatorParameterType::Trigger) && !v.b;
            break;
        case AnimatorConditionMode::Greater:
            holds = number > c.threshold;
            break;
        case AnimatorConditionMode::Less:
            holds = number < c.threshold;
            break;
        case AnimatorConditionMode::Equals:
            holds = number == c.threshold;
            break;
        case AnimatorConditionMode::NotEqual:
            holds = number != c.threshold;
            break;
        }
        if (!holds) {
            return false;
        }
    }
    return true;
}

// Runs only once a transition is really taken, so a trigger stays set while its transition waits
// for the exit time. Layers update in order, so a trigger consumed by layer 0 is already off when
// layer 1 tests its conditions.
void Animator::ConsumeTriggers(const AnimatorTransition& t) {
    for (const auto& c : t.conditions) {
        const int index = _controller->FindParameter(c.parameterHash);
        if (index >= 0 && _controller->Parameters()[static_cast<std::size_t>(index)].type ==
                              AnimatorParameterType::Trigger) {
            _parameters[static_cast<std::size_t>(index)].b = false;
        }
    }
}

// --- states ---

const AnimatorState* Animator::StateAt(int layer, int state) const {
    // Null covers a bad layer, a bad state index and no controller. The pointer otherwise leads
    // into the controller and lives as long as it does.
    if (!_controller || layer < 0 || layer >= _controller->LayerCount() || state < 0) {
        return nullptr;
    }
    const auto& states = _controller->Layer(layer).states;
    return static_cast<std::size_t>(state) < states.size() ? &states[static_cast<std::size_t>(state)]
                                                           : nullptr;
}

// A state speed of 2 with a speed parameter of 0.5 gives 1. A parameter that is missing or not a
// float leaves the state's own speed; a negative product plays backwards. The animator's own
// _speed is not part of this, as Update multiplies it into the step.
float Animator::EffectiveSpeed(const AnimatorState& state) const {
    float speed = state.Speed();
    if (const auto& param = state.SpeedParameterHash()) {
        const int index = _controller->FindParameter(*param);
        if (index >= 0 &&
            _controller->Parameters()[static_cast<std::size_t>(index)].type == AnimatorParameterType::Float) {
            speed *= _parameters[static_cast<std::size_t>(index)].f;
        }
    }
    return speed;
}

// The time is passed on without wrapping: 2.25 in a looping state means a quarter of the way
// through the third pass.
AnimatorStateInfo Animator::InfoOf(int layer, int state, double time) const {
    const AnimatorState* s = StateAt(layer, state);
    if (!s) {
        return {};
    }
    return {s->NameHash(), s->TagHash(),       static_cast<float>(time),
            s->Length(),   EffectiveSpeed(*s), s->Loop()};
}

int Animator::LayerOf(int stateHash) const {
    if (!_controller) {
        return -1;
    }
    // When several layers have a state with this hash, the lowest layer wins.
    for (int l = 0; l < _controller->LayerCount(); ++l) {
        if (_controller->FindState(l, stateHash) >= 0) {
            return l;
        }
    }
    return -1;
}

bool Animator::HasState(int layer, int stateHash) const {
    return _controller && _controller->FindState(layer, stateHash) >= 0;
}

AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) {
        return {};
    }
    const LayerRuntime& L = _layers[static_cast<std::size_t>(layer)];
    // Before the first update no state has been entered yet; the default state at time 0 is
    // reported, which is where that update will start.
    if (L.current < 0) {
        return InfoOf(layer, _controller->Layer(layer).defaultState, 0.0);
    }
    return InfoOf(layer, L.current, L.time);
}

AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    if (!IsInTransition(layer)) {
        return {};
    }
    const LayerRuntime& L = _layers[static_cast<std::size_t>(layer)];
    return InfoOf(layer, L.next, L.nextTime);
}

// next >= 0 is the one mark of a running crossfade; elapsed, duration and nextTime mean something
// only while it holds.
bool Animator::IsInTransition(int layer) const {
    return layer >= 0 && static_cast<std::size_t>(layer) < _layers.size() &&
           _layers[static_cast<std::size_t>(layer)].next >= 0;
}

AnimatorTransitionInfo Animator::GetAnimatorTransitionInfo(int layer) const {
    if (!IsInTransition(layer)) {
        return {};
    }
    const LayerRuntime& L = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState* next = StateAt(layer, L.next);
    // The division is sound because next is set only along with a duration above zero: Jump and
    // StartTransition switch at once for anything else.
    return {std::clamp(L.elapsed / L.duration, 0.f, 1.f), L.duration, next ? next->NameHash() : 0};
}

float Animator::GetLayerWeight(int layer) const {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) {
        return 0.f;
    }
    return _layers[static_cast<std::size_t>(layer)].weight;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (layer < 0 || static_cast<std::size_t>(layer) >= _layers.size()) {
        Log::Warning("[Animator] " + Name() + ": no layer " + std::to_string(layer));
        return;
    }
    // Stored as given; ApplyPoses clamps it to 0..1 and ignores it for layer 0.
    _layers[static_cast<std::size_t>(layer)].weight = weight;
}

// --- playing by hand ---

void Animator::Play(std::string_view state, float normalizedTime) {
    PlayImpl(-1, StringToHash(state), normalizedTime, 0.f, false, state);
}

void Animator::Play(int stateHash, float normalizedTime) {
    PlayImpl(-1, stateHash, normalizedTime, 0.f, false, {});
}

void Animator::PlayInLayer(int layer, int stateHash, float normalizedTime) {
    PlayImpl(layer, stateHash, normalizedTime, 0.f, false, {});
}

void Animator::CrossFade(std::string_view state, float normalizedDuration, float normalizedOffset) {
    PlayImpl(-1, StringToHash(state), normalizedOffset, normalizedDuration, true, state);
}

void Animator::CrossFadeInFixedTime(std::string_view state, float seconds, float normalizedOffset) {
    PlayImpl(-1, StringToHash(state), normalizedOffset, seconds, false, state);
}

// All the Play and CrossFade variants end here. A negative layer asks for a search, and a fade of
// 0 seconds means a plain jump.
void Animator::PlayImpl(int layer, int stateHash, float normalizedTime, float fade, bool fadeIsNormalized,
                        std::string_view label) {
    if (!_controller) {
        Log::Warning("[Animator] " + Name() + ": cannot play state " + Label(label, stateHash) +
                     " without a controller");
        return;
    }
    if (layer < 0) {
        layer = LayerOf(stateHash);
    }
    const int state = _controller->FindState(layer, stateHash);
    if (state < 0) {
        Log::Warning("[Animator] " + Name() + ": no state " + Label(label, stateHash) + " in controller " +
                     _controller->Name());
        return;
    }
    // Jump wants seconds: a normalized fade of 0.25 from a 2 second state becomes 0.5. If nothing
    // plays yet, the default state's length is used.
    if (fadeIsNormalized) {
        const LayerRuntime& L = _layers[static_cast<std::size_t>(layer)];
        const AnimatorState* from =
            StateAt(layer, L.current >= 0 ? L.current : _controller->Layer(layer).defaultState);
        fade *= from ? from->Length() : 0.f;
    }
    Jump(layer, state, normalizedTime, fade);
}

// Changes the layer at once but queues its notices in _deferred, because a running update delivers
// only the range of _notices it has already fixed. Each notice still carries the time at the
// moment of the call.
void Animator::Jump(int layer, int state, float normalizedTime, float fadeSeconds) {
    LayerRuntime& L = _layers[static_cast<std::size_t>(layer)];
    const double start = normalizedTime == kKeepTime ? 0.0 : static_cast<double>(normalizedTime);
    // With nothing playing there is no source to fade from, so a requested fade becomes a plain
    // jump.
    if (fadeSeconds <= 0.f || L.current < 0) {
        // The keep-time case applies only when no crossfade runs; during one, Play restarts the
        // state from 0.
        if (normalizedTime == kKeepTime && L.current == state && L.next < 0) {
            return; // already playing
        }
        if (L.next >= 0) {
            Notify(_deferred, NoticeKind::Exit, layer, L.next, L.nextTime);
        }
        if (L.current >= 0) {
            Notify(_deferred, NoticeKind::Exit, layer, L.current, L.time);
        }
        L.current = state;
        L.time = start;
        L.currentFresh = true;
        L.next = -1;
        Notify(_deferred, NoticeKind::Enter, layer, state, start);
        return;
    }
    if (L.next >= 0) {
        // Only two states can be mixed, so one side of the running fade must go. At 0.3 of 0.4
        // seconds the destination has the larger share and becomes the new source; at 0.1 it is
        // dropped instead.
        if (L.elapsed >= 0.5f * L.duration) {
            Notify(_deferred, NoticeKind::Exit, layer, L.current, L.time);
            L.current = L.next;
            L.time = L.nextTime;
            // The flag moves with the state, so if it has not been advanced since it was entered,
            // events at its start time can still fire.
            L.currentFresh = L.nextFresh;
        } else {
            Notify(_deferred, NoticeKind::Exit, layer, L.next, L.nextTime);
        }
    }
    L.next = state;
    L.nextTime = start;
    L.nextFresh = true;
    L.elapsed = 0.f;
    L.duration = fadeSeconds;
    Notify(_deferred, NoticeKind::Enter, layer, state, start);
}

// --- the update ---

void Animator::Update() {
    Update(_updateMode == AnimatorUpdateMode::UnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime());
}

void Animator::Update(float deltaTime) {
    if (!_controller) {
        return;
    }
    // Held for the whole update: a callback may replace the controller while its notices are pending.
    const auto keep = _controller;
    // _notices works like a stack: a nested update appends behind the outer one's entries, handles
    // its own slice and cuts back to this size.
    const std::size_t begin = _notices.size();
    struct Scope {
        Animator& self;
        std::size_t begin;
        // Runs on return and also when a callback throws. Only the outermost update frees retired
        // behaviours, since an outer call may still be inside one. Scope is declared after keep,
        // so they go before the old controller can be released.
        ~Scope() {
            self._notices.resize(begin);
            if (--self._depth == 0) {
                self._retired.clear();
            }
        }
    } scope{*this, begin};
    ++_depth;

    // Placed first, so the Enter and Exit of an earlier Play reach the behaviours before anything
    // this update produces.
    _notices.insert(_notices.end(), _deferred.begin(), _deferred.end());
    _deferred.clear();
    const float step = deltaTime * _speed;
    for (std::size_t l = 0; l < _layers.size(); ++l) {
        UpdateLayer(static_cast<int>(l), step);
    }
    // Poses come before delivery, so callbacks see the transforms as this update leaves them.
    ApplyPoses();
    // Index loop over a copy of each notice: a callback may run a nested update that appends more.
    const std::size_t end = _notices.size();
    for (std::size_t i = begin; i < end; ++i) {
        const Notice notice = _notices[i];
        Deliver(notice);
    }
}

// Moves one layer on: enters the default state if needed, advances the playing states, then either
// carries on the crossfade or looks for a transition. Transitions are not searched while a fade
// runs, nor in the update that ends it.
void Animator::UpdateLayer(int layer, float step) {
    const auto& cl = _controller->Layer(layer);
    if (cl.states.empty()) {
        return;
    }
    LayerRuntime& L = _layers[static_cast<std::size_t>(layer)];
    if (L.current < 0) {
        L.current = cl.defaultState;
        L.time = 0.0;
        L.currentFresh = true;
        Notify(_notices, NoticeKind::Enter, layer, L.current, 0.0);
    }
    const AnimatorState& state = cl.states[static_cast<std::size_t>(L.current)];
    const double prev = L.time;
    // Time is counted in state lengths: a 0.5 second step at speed 1 in a 2 second state adds
    // 0.25. It is not wrapped, so the whole part counts the passes made.
    L.time += static_cast<double>(step) * EffectiveSpeed(state) / state.Length();
    const bool fresh = L.currentFresh;
    L.currentFresh = false;
    // Collected before any transition or fade end, so the events this step passed are queued ahead
    // of the state's Exit notice.
    CollectEvents(layer, L.current, prev, L.time, fresh);

    if (L.next >= 0) {
        const AnimatorState& next = cl.states[static_cast<std::size_t>(L.next)];
        const double nextPrev = L.nextTime;
        L.nextTime += static_cast<double>(step) * EffectiveSpeed(next) / next.Length();
        const bool nextFresh = L.nextFresh;
        L.nextFresh = false;
        CollectEvents(layer, L.next, nextPrev, L.nextTime, nextFresh);
        // The absolute value lets a fade finish even when the animator plays backwards.
        L.elapsed += std::abs(step);
        if (L.elapsed >= L.duration) {
            Notify(_notices, NoticeKind::Exit, layer, L.current, L.time);
            L.current = L.next;
            L.time = L.nextTime;
            L.next = -1;
        }
    } else if (const AnimatorTransition* t = FindTransition(layer, prev, L.time, fresh)) {
        StartTransition(layer, *t);
    }
    // After an instant transition this is the new state, so it gets Enter and Update together,
    // while the state left behind gets only Exit.
    Notify(_notices, NoticeKind::Update, layer, L.current, L.time);
    if (L.next >= 0) {
        Notify(_notices, NoticeKind::Update, layer, L.next, L.nextTime);
    }
}

bool Animator::ExitTimeReached(const AnimatorState& s, float exitTime, double prev, double now,
                               bool fresh) const {
    if (s.Loop() && exitTime < 1.f) {
        // The first pass through exitTime at or after prev (strictly after, unless just entered).
        const double e = exitTime;
        // k is the pass in which exitTime comes up next. With exitTime 0.75, prev 1.5 and now 1.8,
        // k is 1 and 1.75 has been reached. From prev 1.75, a state just entered still counts
        // 1.75, while one already running waits for 2.75.
        const double k = fresh ? std::ceil(prev - e) : std::floor(prev - e) + 1.0;
        return k + e <= now;
    }
    // For a non-looping state, or an exit time of 1 or more, the total time counts. Once passed
    // the test stays true while time runs forward, so the transition can still be taken later when
    // its conditions come to hold.
    return now >= exitTime;
}

const AnimatorTransition* Animator::FindTransition(int layer, double prev, double now, bool fresh) const {
    const auto& cl = _controller->Layer(layer);
    const LayerRuntime& L = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState& state = cl.states[static_cast<std::size_t>(L.current)];
    auto due = [&](const AnimatorTransition& t) {
        // Requiring an existing destination here is what lets StartTransition use the index
        // without testing it.
        return _controller->FindState(layer, t.destinationHash) >= 0 && ConditionsHold(t) &&
               (!t.hasExitTime || ExitTimeReached(state, t.exitTime, prev, now, fresh));
    };
    // Any-state transitions go first and the first one due wins, so the order within each list is
    // its priority.
    for (const auto& t : cl.anyStateTransitions) {
        if (!t.canTransitionToSelf && t.destinationHash == state.NameHash()) {
            continue;
        }
        if (due(t)) {
            return &t;
        }
    }
    for (const auto& t : state.Transitions()) {
        if (due(t)) {
            return &t;
        }
    }
    return nullptr;
}

void Animator::StartTransition(int layer, const AnimatorTransition& t) {
    const int destination = _controller->FindState(layer, t.destinationHash);
    ConsumeTriggers(t);
    LayerRuntime& L = _layers[static_cast<std::size_t>(layer)];
    const AnimatorState& from = *StateAt(layer, L.current);
    // A duration that is not fixed is a fraction of the source state's length: 0.25 of a 2 second
    // state is 0.5 seconds.
    const float duration = t.fixedDuration ? t.duration : t.duration * from.Length();
    if (duration <= 0.f) {
        Notify(_notices, NoticeKind::Exit, layer, L.current, L.time);
        L.current = destination;
        L.time = t.offset;
        // Marked fresh so that the next update also fires events lying exactly at the offset.
        L.currentFresh = true;
        Notify(_notices, NoticeKind::Enter, layer, destination, t.offset);
        return;
    }
    L.next = destination;
    L.nextTime = t.offset;
    L.nextFresh = true;
    L.elapsed = 0.f;
    L.duration = duration;
    Notify(_notices, NoticeKind::Enter, layer, destination, t.offset);
}

// Queues the events passed between prev and now. inclusive is set for a state just entered, whose
// start time has not been covered by an earlier step; that is why such a state is examined even
// when time stands still.
void Animator::CollectEvents(int layer, int stateIndex, double prev, double now, bool inclusive) {
    const AnimatorState& state = *StateAt(layer, stateIndex);
    const auto& events = state.Events();
    if (events.empty() || (now == prev && !inclusive)) {
        return;
    }
    auto push = [&](const AnimationEvent& e) {
        Notice n;
        n.kind = NoticeKind::Event;
        n.layer = layer;
        n.state = stateIndex;
        n.generation = _generation;
        // Points into the controller, which Update keeps alive until its notices are delivered.
        n.event = &e;
        _notices.push_back(n);
    };
    if (now >= prev) {
        // The range leaves out prev and includes now, so an event exactly on the border of two
        // updates fires in the first and not again in the second.
        auto passes = [&](double x) { return (x > prev || (inclusive && x >= prev)) && x <= now; };
        double first = 0.0;
        double last = 0.0;
        // Each k is one pass of the loop: from 0.4 to 2.6 an event at 0.5 is tested at 0.5, 1.5
        // and 2.5 and fires three times. Without looping only k = 0 is tested, so time running on
        // past the end repeats nothing.
        if (state.Loop()) {
            first = std::floor(prev);
            last = std::floor(now);
            // From 0 to 500, first becomes 400, so the most recent passes are the ones kept.
            first = std::max(first, last - kMaxLoopsPerUpdate);
        }
        for (double k = first; k <= last; k += 1.0) {
            for (const auto& e : events) {
                if (passes(k + e.normalizedTime)) {
                    push(e);
                }
            }
        }
        return;
    }
    // Playing backwards: events in reverse order as the time runs down through them.
    auto passes = [&](double x) { return x < prev && x >= now; };
    double first = 0.0;
    double last = 0.0;
    // Here the range includes now and leaves out prev, so turning round exactly on an event that
    // just fired does not fire it again. From 1.2 down to 0.4, an event at 0.5 is skipped at 1.5
    // and fires at 0.5.
    if (state.Loop()) {
        first = std::floor(prev);
        last = std::floor(now);
        last = std::max(last, first - kMaxLoopsPerUpdate);
    }
    for (double k = first; k >= last; k -= 1.0) {
        for (auto it = events.rbegin(); it != events.rend(); ++it) {
            if (passes(k + it->normalizedTime)) {
                push(*it);
            }
        }
    }
}

void Animator::Notify(std::vector<Notice>& into, NoticeKind kind, int layer, int state, double time) {
    const auto l = static_cast<std::size_t>(layer);
    const auto s = static_cast<std::size_t>(state);
    // A negative index turns into a huge unsigned value, so these size tests reject it as well.
    if (l >= _states.size() || s >= _states[l].size() || _states[l][s].behaviours.empty()) {
        return; // only states with behaviours have anyone to tell
    }
    // The state info is captured now, so the behaviour later sees the time and speed as they were
    // when this happened.
    into.push_back(Notice{kind, layer, state, _generation, nullptr, InfoOf(layer, state, time)});
}

void Animator::ApplyPoses() {
    // A pose function can replace the controller; the loop ends once the generation differs, as
    // the remaining indices belong to the old layers.
    const int generation = _generation;
    for (std::size_t l = 0; l < _layers.size() && generation == _generation; ++l) {
        // A copy, because a pose function that changes the controller also refills _layers and
        // would pull a reference from under the loop.
        const LayerRuntime L = _layers[l];
        const int layer = static_cast<int>(l);
        const float w = l == 0 ? 1.f : std::clamp(L.weight, 0.f, 1.f);
        // Weight affects poses only: a layer at weight 0 still advances, takes transitions and
        // sends its notices.
        if (w <= 0.f || L.current < 0) {
            continue;
        }
        if (L.next < 0) {
            ApplyState(layer, L.current, L.time, w);
            continue;
        }
        // Source then destination, weighted so the result is mix(below, mix(source, destination, t), w).
        const float t = L.duration > 0.f ? std::clamp(L.elapsed / L.duration, 0.f, 1.f) : 1.f;
        const float rest = 1.f - w * t;
        // The second blend scales down what the first one left, so the source is raised to make up
        // for it. With w = 0.5 and t = 0.5 the source gets 0.25 / 0.75 = 1/3 and the destination
        // 0.25, which leaves 1/2 below, 1/4 source and 1/4 destination. When rest is near 0 the
        // destination covers everything, and dividing by it is avoided.
        ApplyState(layer, L.current, L.time, rest > 1e-6f ? w * (1.f - t) / rest : 0.f);
        if (generation == _generation) {
            ApplyState(layer, L.next, L.nextTime, w * t);
        }
    }
}

void Animator::ApplyState(int layer, int stateIndex, double time, float weight) {
    const AnimatorState* state = StateAt(layer, stateIndex);
    if (!state || weight <= 0.f) {
        return;
    }
    // A looping state keeps the fraction, so 2.25 gives 0.25 and -0.25 gives 0.75; others hold
    // their first or last frame.
    const float local =
        static_cast<float>(state->Loop() ? time - std::floor(time) : std::clamp(time, 0.0, 1.0));
    Transform& root = GetTransform();
    // The pose function runs before the tracks, so a track has the last word on a value both of
    // them write.
    if (state->Pose()) {
        state->Pose()(root, local, weight);
    }
    const auto& tracks = state->Tracks();
    const std::size_t first =
        _states[static_cast<std::size_t>(layer)][static_cast<std::size_t>(stateIndex)].firstTrack;
    for (std::size_t k = 0; k < tracks.size() && first + k < _bindings.size(); ++k) {
        Binding& binding = _bindings[first + k];
        if (!binding.resolved) {
            // Set before the lookup, so a path that is not found is logged once and not on each
            // update, until Rebind or a new controller clears the binding.
            binding.resolved = true;
            const std::string& path = tracks[k].Path();
            Transform* target = path.empty() ? &root : root.Find(path);
            if (!target) {
                Log::Warning("[Animator] " + Name() + ": state '" + state->Name() + "' animates '" + path +
                             "', which is not under this object");
            }
            binding.transform = Ref<Transform>(target);
        }
        if (Transform* target = binding.transform.Get()) {
            tracks[k].Apply(*target, local, weight);
        }
    }
}

void Animator::Deliver(const Notice& notice) {
    // Events need only their name, so they skip the generation test: those already queued are
    // still delivered after a callback changes the controller.
    if (notice.kind == NoticeKind::Event) {
        _onAnimationEvent.Invoke(notice.event->name);
        return;
    }
    const auto l = static_cast<std::size_t>(notice.layer);
    const auto s = static_cast<std::size_t>(notice.state);
    if (notice.generation != _generation || l >= _states.size() || s >= _states[l].size()) {
        return;
    }
    auto& behaviours = _states[l][s].behaviours;
    // A callback may replace the controller; the generation test then keeps the remaining
    // behaviours of the old state from being called.
    for (std::size_t i = 0; i < behaviours.size() && notice.generation == _generation; ++i) {
        StateMachineBehaviour& b = *behaviours[i];
        switch (notice.kind) {
        case NoticeKind::Enter:
            b.OnStateEnter(*this, notice.info, notice.layer);
            break;
        case NoticeKind::Update:
            b.OnStateUpdate(*this, notice.info, notice.layer);
            break;
        case NoticeKind::Exit:
            b.OnStateExit(*this, notice.info, notice.layer);
            break;
        // Events returned above; the case is here so the switch covers the whole enum.
        case NoticeKind::Event:
            break;
        }
    }
}

} // namespace stopgo::platform

/*
 * Assembles a state machine in memory: one list of parameters shared by a deque of layers, each
 * with its own states and any-state transitions. Names are hashed on the way in; lookups compare
 * hashes and return an index, or -1 for a miss. Mistakes are logged, and the calls that return a
 * reference still return a usable one, so chained setup goes on. A state must be added before it
 * is made the default or given transitions through AddTransition; destinations may be added later,
 * and Validate checks them at the end.
 */
#include "platform/animation/AnimatorController.h"

#include "platform/core/Log.h"

namespace stopgo::platform {

AnimatorController::AnimatorController(std::string name) : _name(std::move(name)) {
    // Layer 0 must exist from here on: CheckedLayer falls back to it without a test, and its
    // callers index _layers with the result.
    _layers.push_back(AnimatorControllerLayer{"Base Layer", 1.f, {}, {}, 0});
}

void AnimatorController::AddParameter(std::string_view name, AnimatorParameterType type, float f, int i,
                                      bool b) {
    const int hash = AnimatorHash(name);
    // All four types share one set of names, so AddInt("Speed") after AddFloat("Speed") is refused
    // and the float stays.
    if (FindParameter(hash) >= 0) {
        Log::Error("[AnimatorController] " + _name + ": parameter '" + std::string(name) + "' added twice");
        return;
    }
    _parameters.push_back(AnimatorParameter{std::string(name), hash, type, f, i, b});
}

void AnimatorController::AddBool(std::string_view name, bool defaultValue) {
    AddParameter(name, AnimatorParameterType::Bool, 0.f, 0, defaultValue);
}

void AnimatorController::AddInt(std::string_view name, int defaultValue) {
    AddParameter(name, AnimatorParameterType::Int, 0.f, defaultValue, false);
}

void AnimatorController::AddFloat(std::string_view name, float defaultValue) {
    AddParameter(name, AnimatorParameterType::Float, defaultValue, 0, false);
}

void AnimatorController::AddTrigger(std::string_view name) {
    AddParameter(name, AnimatorParameterType::Trigger, 0.f, 0, false);
}

int AnimatorController::FindParameter(int nameHash) const {
    for (std::size_t i = 0; i < _parameters.size(); ++i) {
        if (_parameters[i].nameHash == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

int AnimatorController::AddLayer(std::string name, float defaultWeight) {
    _layers.push_back(AnimatorControllerLayer{std::move(name), defaultWeight, {}, {}, 0});
    // Layers are only appended, so an index stays good; the first layer added here gets 1.
    return static_cast<int>(_layers.size()) - 1;
}

int AnimatorController::CheckedLayer(int layer, const char* what) const {
    if (layer >= 0 && layer < LayerCount()) {
        return layer;
    }
    Log::Error("[AnimatorController] " + _name + ": " + what + " on layer " + std::to_string(layer) +
               ", which does not exist; using layer 0");
    return 0;
}

AnimatorState& AnimatorController::AddState(std::string name, float lengthSeconds, int layer) {
    auto& states = _layers[static_cast<std::size_t>(CheckedLayer(layer, "AddState"))].states;
    // Appending to a deque leaves references to its elements valid; with a vector, growth would
    // leave the references returned earlier dangling.
    return states.emplace_back(std::move(name), lengthSeconds);
}

AnimatorTransition& AnimatorController::AddTransition(std::string_view from, std::string_view to, int layer) {
    // Corrected before use so that the search and the indexing below agree on the layer: with two
    // layers, 5 becomes 0.
    layer = CheckedLayer(layer, "AddTransition");
    const int index = FindState(layer, AnimatorHash(from));
    if (index < 0) {
        Log::Error("[AnimatorController] " + _name + ": transition from '" + std::string(from) +
                   "', which is not a state of layer " + std::to_string(layer) + "; ignored");
        // The caller may chain settings onto the result, so it gets a real transition, parked in
        // _detached, which Validate does not look at.
        AnimatorTransition t;
        t.destination = std::string(to);
        t.destinationHash = AnimatorHash(to);
        return _detached.emplace_back(std::move(t));
    }
    return _layers[static_cast<std::size_t>(layer)].states[static_cast<std::size_t>(index)].AddTransition(to);
}

AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string_view to, int layer) {
    AnimatorTransition t;
    t.destination = std::string(to);
    t.destinationHash = AnimatorHash(to);
    return _layers[static_cast<std::size_t>(CheckedLayer(layer, "AddAnyStateTransition"))]
        .anyStateTransitions.emplace_back(std::move(t));
}

void AnimatorController::SetDefaultState(std::string_view name, int layer) {
    layer = CheckedLayer(layer, "SetDefaultState");
    const int index = FindState(layer, AnimatorHash(name));
    if (index < 0) {
        Log::Error("[AnimatorController] " + _name + ": no state '" + std::string(name) +
                   "' for the default");
        return;
    }
    // Kept as a position, which holds because states are only appended. An unknown name has
    // returned above and leaves the previous default in place.
    _layers[static_cast<std::size_t>(layer)].defaultState = index;
}

int AnimatorController::FindState(int layer, int nameHash) const {
    if (layer < 0 || layer >= LayerCount()) {
        return -1;
    }
    const auto& states = _layers[static_cast<std::size_t>(layer)].states;
    for (std::size_t i = 0; i < states.size(); ++i) {
        if (states[i].NameHash() == nameHash) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

bool AnimatorController::Validate() const {
    bool sound = true;
    // Destinations are searched in the transition's own layer, while parameters are common to all
    // layers. Checking goes on after a failure, so one run logs everything: a missing destination
    // plus one unknown parameter gives two lines.
    auto check = [&](int layer, const std::string& from, const AnimatorTransition& t) {
        if (FindState(layer, t.destinationHash) < 0) {
            Log::Error("[AnimatorController] " + _name + ": transition " + from + " -> '" + t.destination +
                       "': no such state; it never fires");
            sound = false;
        }
        for (const auto& c : t.conditions) {
            if (FindParameter(c.parameterHash) < 0) {
                Log::Error("[AnimatorController] " + _name + ": transition " + from + " -> '" +
                           t.destination + "' tests '" + c.parameter +
                           "', which is not a parameter; it never fires");
                sound = false;
            }
        }
    };
    for (int l = 0; l < LayerCount(); ++l) {
        const auto& layer = _layers[static_cast<std::size_t>(l)];
        for (const auto& state : layer.states) {
            for (const auto& t : state.Transitions()) {
                check(l, "'" + state.Name() + "'", t);
            }
        }
        for (const auto& t : layer.anyStateTransitions) {
            check(l, "Any State", t);
        }
    }
    return sound;
}

} // namespace stopgo::platform

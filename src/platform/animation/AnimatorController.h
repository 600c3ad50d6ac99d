#pragma once

#include "platform/animation/AnimatorControllerLayer.h"
#include "platform/animation/AnimatorParameter.h"
#include "platform/animation/AnimatorState.h"
#include "platform/animation/AnimatorTransition.h"

#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform {

// A state machine built in code and shared by every animator that plays it (hold it in a
// shared_ptr; do not change it once animators use it). References returned by the Add calls stay
// valid while the controller lives.
class AnimatorController {
public:
    explicit AnimatorController(std::string name = "Controller");

    const std::string& Name() const { return _name; }

    // Parameters; adding a name twice is logged and keeps the first.
    void AddBool(std::string_view name, bool defaultValue = false);
    void AddInt(std::string_view name, int defaultValue = 0);
    void AddFloat(std::string_view name, float defaultValue = 0.f);
    void AddTrigger(std::string_view name);
    const std::vector<AnimatorParameter>& Parameters() const { return _parameters; }
    // Index of the parameter with that id, or -1.
    int FindParameter(int nameHash) const;

    // Layer 0 ("Base Layer") exists from the start; returns the new layer's index.
    int AddLayer(std::string name, float defaultWeight = 1.f);
    int LayerCount() const { return static_cast<int>(_layers.size()); }
    const AnimatorControllerLayer& Layer(int index) const { return _layers[static_cast<std::size_t>(index)]; }

    // Adding a state to a layer out of range is logged and goes to layer 0.
    AnimatorState& AddState(std::string name, float lengthSeconds, int layer = 0);
    // A transition from a named state (logged and detached when there is no such state).
    AnimatorTransition& AddTransition(std::string_view from, std::string_view to, int layer = 0);
    AnimatorTransition& AddAnyStateTransition(std::string_view to, int layer = 0);
    void SetDefaultState(std::string_view name, int layer = 0);

    // Index of the state with that id in a layer, or -1.
    int FindState(int layer, int nameHash) const;

    // Logs every transition whose destination or condition parameter does not exist; returns whether
    // all are sound. Animators check once when they get the controller.
    bool Validate() const;

private:
    int CheckedLayer(int layer, const char* what) const;
    void AddParameter(std::string_view name, AnimatorParameterType type, float f, int i, bool b);

    std::string _name;
    std::vector<AnimatorParameter> _parameters;
    std::deque<AnimatorControllerLayer> _layers;
    std::deque<AnimatorTransition> _detached; // transitions from missing states, kept so references hold
};

} // namespace stopgo::platform

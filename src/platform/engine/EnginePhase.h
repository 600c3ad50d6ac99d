#pragma once

namespace stopgo::platform {

// The phases of one Engine::Step, in the order they run.
enum class EnginePhase {
    Input,       // pointer events applied, focus changes delivered
    FixedUpdate, // once per fixed step (0 to 4 a frame): physics, trigger callbacks, FixedUpdate
    Update,      // components' Update, then hooks (UpdateManager, routines, every-frame streams)
    LateUpdate,  // components' LateUpdate, then hooks (late dispatch, camera rig)
    Tweens,      // tweens advance
    UI,          // UI events and layout
    Render,      // the backend draws
    EndOfFrame,  // deferred destroys, then queued scene loads
};

} // namespace stopgo::platform

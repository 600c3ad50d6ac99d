/*
 * Runs one camera step per call, in a fixed order: virtual cameras compute poses, brains read them
 * and write the real cameras, then the shakes age. All three share one time step, scaled or
 * unscaled. The brain list holds plain pointers, so a brain must remove itself before it goes
 * away.
 */
#include "platform/camera/CameraRig.h"

#include "platform/camera/CameraBrain.h"
#include "platform/camera/CameraImpulses.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/core/StaticReset.h"
#include "platform/core/Time.h"

#include <algorithm>

namespace stopgo::platform {

namespace {
struct RigState {
    std::vector<CameraBrain*> brains;
    bool ignoreTimeScale = false;
};

RigState& State() {
    static RigState state;
    static StaticResetHook hook{[] { State() = RigState{}; }};
    return state;
}
} // namespace

void CameraRig::LateTick() {
    const float dt = State().ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    // Index loops: an activation callback may enable or disable cameras and brains.
    const auto& cameras = VirtualCamera::All();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
        cameras[i]->UpdateState(dt);
    }
    const auto& brains = State().brains;
    for (std::size_t i = 0; i < brains.size(); ++i) {
        brains[i]->LateTick(dt);
    }
    // Comes after the brains, so a shake added earlier in the frame is first heard at age 0.
    CameraImpulses::Advance(dt);
}

bool CameraRig::IgnoresTimeScale() {
    return State().ignoreTimeScale;
}
void CameraRig::SetIgnoreTimeScale(bool ignore) {
    State().ignoreTimeScale = ignore;
}

const std::vector<CameraBrain*>& CameraRig::Brains() {
    return State().brains;
}

void CameraRig::Add(CameraBrain& brain) {
    auto& brains = State().brains;
    // A brain listed twice would tick twice a frame and run its blends at double speed.
    if (std::find(brains.begin(), brains.end(), &brain) == brains.end()) {
        brains.push_back(&brain);
    }
}

void CameraRig::Remove(CameraBrain& brain) {
    std::erase(State().brains, &brain);
}

} // namespace stopgo::platform

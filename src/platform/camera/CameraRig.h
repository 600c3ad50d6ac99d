#pragma once

#include <vector>

namespace stopgo::platform {

class CameraBrain;

// The virtual camera rig's per-frame step. The engine calls LateTick once a frame after the
// components' LateUpdate (targets have moved by then): every enabled virtual camera computes its
// pose, every enabled brain writes its camera, then the shakes age.
class CameraRig {
public:
    static void LateTick();

    // Scaled time by default (damping and blends stop while the game is paused); class-level.
    static bool IgnoresTimeScale();
    static void SetIgnoreTimeScale(bool ignore);

    // Enabled brains in the order enabled. Transient: do not store.
    static const std::vector<CameraBrain*>& Brains();
    // Brain side: from OnEnable / OnDisable.
    static void Add(CameraBrain& brain);
    static void Remove(CameraBrain& brain);
};

} // namespace stopgo::platform

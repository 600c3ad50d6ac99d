/*
 * Chooses which virtual camera is shown, mixes its pose with the outgoing one while a blend runs,
 * and writes the result to the object's Transform and Camera. The choice, the blend and the last
 * output persist between ticks; enabling clears them, so the first camera shown afterwards is a
 * cut. LateTick reads poses the virtual cameras have already computed, so they must update first.
 */
#include "platform/camera/CameraBrain.h"

#include "platform/camera/CameraImpulses.h"
#include "platform/camera/CameraRig.h"
#include "platform/camera/VirtualCamera.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <algorithm>

namespace stopgo::platform {

namespace {
// Null when no virtual camera is enabled. Priorities 10, 10 and 5 with activation orders 3, 7 and
// 9 give the second camera.
VirtualCamera* Best() {
    VirtualCamera* best = nullptr;
    for (VirtualCamera* v : VirtualCamera::All()) {
        if (!best || v->Priority() > best->Priority() ||
            (v->Priority() == best->Priority() && v->ActivationOrder() > best->ActivationOrder())) {
            best = v;
        }
    }
    return best;
}

// A null camera, as when nothing was shown before, matches only the empty pattern.
bool NameMatches(const std::string& pattern, const VirtualCamera* camera) {
    return pattern.empty() || (camera && camera->Name() == pattern);
}
} // namespace

VirtualCamera* CameraBrain::ActiveVirtualCamera() const {
    return _active.Get();
}

const CameraBlend& CameraBrain::BlendBetween(const VirtualCamera* from, const VirtualCamera& to) const {
    for (const auto& custom : _customBlends) {
        if (NameMatches(custom.from, from) && NameMatches(custom.to, &to)) {
            return custom.blend;
        }
    }
    return _defaultBlend;
}

void CameraBrain::LateTick(float dt) {
    VirtualCamera* best = Best();
    VirtualCamera* previous = _active.Get();
    if (best != previous) {
        // Without an earlier output there is no pose to start from, so the change is a cut.
        const CameraBlend* blend = best && _hasOutput ? &BlendBetween(previous, *best) : nullptr;
        if (blend && !blend->IsCut()) {
            // Blend from what is on screen now. A source that was itself mid-blend is frozen there.
            _blendFromState = _output;
            _blendFrom = !_blending ? previous : nullptr;
            _blend = *blend;
            _blendElapsed = 0.f;
            _blending = true;
        } else {
            _blending = false;
        }
        _active = best;
        _activated.Invoke(best, previous);
    }
    // The Transform keeps its last pose, and _output stays as the start of a blend to the next
    // camera.
    if (!best) {
        return;
    }

    CameraState out = best->State();
    if (_blending) {
        _blendElapsed += dt;
        // A source that is still enabled keeps moving during the blend; once it is disabled or
        // gone, its last pose is used.
        if (VirtualCamera* from = _blendFrom.Get(); from && from->IsActiveAndEnabled()) {
            _blendFromState = from->State();
        }
        out = CameraState::Lerp(_blendFromState, out, _blend.Weight(_blendElapsed));
        _blending = _blendElapsed < _blend.time;
    }
    // Stored before the shake is added, so a blend that starts here does not carry a shake offset
    // along.
    _output = out;
    _hasOutput = true;

    glm::vec3 position = out.position;
    if (_listening) {
        position += CameraImpulses::SignalAt(out.position, _impulseMask) * _impulseGain;
    }
    GetTransform().SetPositionAndRotation(position, out.rotation);
    if (Camera* camera = GetGameObject().GetComponent<Camera>()) {
        // Kept in the lens's valid range so a bad zoom setting cannot log every frame.
        camera->SetFieldOfView(std::clamp(out.fieldOfView, 1.f, 179.f));
    }
}

void CameraBrain::OnEnable() {
    _active.Reset();
    _blendFrom.Reset();
    _blending = false;
    _hasOutput = false;
    CameraRig::Add(*this);
}

void CameraBrain::OnDisable() {
    CameraRig::Remove(*this);
}

} // namespace stopgo::platform

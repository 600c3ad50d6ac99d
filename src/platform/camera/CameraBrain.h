#pragma once

#include "platform/camera/CameraBlend.h"
#include "platform/camera/CameraState.h"
#include "platform/rx/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace stopgo::platform {

class VirtualCamera;

// Drives the real camera on its object from the virtual cameras: each late tick it shows the enabled
// virtual camera of highest priority (ties: the most recently activated), blending from the previous
// one, adds the camera shakes it hears, and writes the Transform and the Camera's field of view.
// While disabled it writes nothing (the camera keeps its pose, other code may move it); when enabled
// again it cuts to the live virtual camera.
class CameraBrain final : public Component {
public:
    const CameraBlend& DefaultBlend() const { return _defaultBlend; }
    void SetDefaultBlend(CameraBlend blend) { _defaultBlend = blend; }
    // Checked in order before the default; the first whose names match wins.
    void SetCustomBlends(std::vector<CameraCustomBlend> blends) { _customBlends = std::move(blends); }

    // The impulse listener: shakes on the channels in the mask are added, times the gain.
    bool ListensToImpulses() const { return _listening; }
    void SetListensToImpulses(bool listen) { _listening = listen; }
    float ImpulseGain() const { return _impulseGain; }
    void SetImpulseGain(float gain) { _impulseGain = gain; }
    std::uint32_t ImpulseChannelMask() const { return _impulseMask; }
    void SetImpulseChannelMask(std::uint32_t mask) { _impulseMask = mask; }

    // The virtual camera being shown (null before the first tick or when none is enabled).
    VirtualCamera* ActiveVirtualCamera() const;
    bool IsBlending() const { return _blending; }
    // The pose written at the last tick, before the shake.
    const CameraState& Output() const { return _output; }

    // (incoming, outgoing) when the shown virtual camera changes; outgoing may be null.
    CallbackList<VirtualCamera*, VirtualCamera*>& CameraActivated() { return _activated; }

    // Rig side: one late step of dt seconds.
    void LateTick(float dt);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    const CameraBlend& BlendBetween(const VirtualCamera* from, const VirtualCamera& to) const;

    CameraBlend _defaultBlend;
    std::vector<CameraCustomBlend> _customBlends;
    bool _listening = true;
    float _impulseGain = 1.f;
    std::uint32_t _impulseMask = 0xFFFFFFFFu;

    Ref<VirtualCamera> _active;
    Ref<VirtualCamera> _blendFrom; // live source of the blend, when it is still running
    CameraState _blendFromState;   // the source's last pose
    CameraBlend _blend;
    float _blendElapsed = 0.f;
    bool _blending = false;
    CameraState _output;
    bool _hasOutput = false;
    CallbackList<VirtualCamera*, VirtualCamera*> _activated;
};

} // namespace stopgo::platform

#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/spline/SplineSample.h"

#include <glm/glm.hpp>

#include <cstdint>

namespace stopgo::platform {

class Spline;
class SplineComputer;

// Moves its object along a SplineComputer's world spline at a speed, every frame in Update by the
// scaled Time::DeltaTime, and puts the Transform there: position (plus an offset in the spline's
// frame) and rotation (forward along the tangent, up along the normal, whichever way it moves).
//
// The position is kept as a distance from the spline's start, so a speed in world units per second
// is exact whatever the spacing of the control points. A negative speed moves backward.
//
// Control points passed: OnNode fires once for each point the object arrives on or crosses, in the
// order met, however far one frame moves (leaving a point it stands on is not a pass). During the
// callback Distance() and the Transform are at that point. A callback that places the follower, sets
// its spline or edits the spline ends the rest of that move. Ends: Clamp stops at the end and fires
// OnEndReached (or OnBeginningReached going backward) once on arrival; Loop wraps around, firing the
// end event, then the point at the other end. A step of more than five laps is first shortened by
// whole laps (counted in Travelled, not reported), so one frame never reports without bound.
// A spline without length (fewer than two points, all coincident) does not move the object.
class SplineFollower final : public Component {
public:
    enum class WrapMode { Clamp, Loop };
    static constexpr int kMaxLapsPerStep = 4;

    // Keeps the distance (clamped or wrapped to the new spline) and places the object there.
    void SetSpline(SplineComputer* spline);
    SplineComputer* GetSpline() const { return _spline.Get(); }

    float Speed() const { return _speed; }
    // World units per second; may change any frame; 0 stands still. A non-finite speed is logged and 0.
    void SetSpeed(float unitsPerSecond);

    WrapMode GetWrapMode() const { return _wrapMode; }
    void SetWrapMode(WrapMode mode) { _wrapMode = mode; }

    // Offset from the spline in its frame: x along right, y along up, z along forward.
    glm::vec3 Offset() const { return _offset; }
    void SetOffset(glm::vec3 offset);
    bool AppliesRotation() const { return _applyRotation; }
    void SetApplyRotation(bool apply) { _applyRotation = apply; }

    // Position along the spline. Setting it places the object at once and reports no control point.
    float Distance() const { return _distance; }
    void SetDistance(float distance);
    float GetPercent() const;
    void SetPercent(float percent);

    // Total distance moved (both directions count), for odometers; reset by ResetTravelled.
    float Travelled() const { return _travelled; }
    void ResetTravelled() { _travelled = 0.f; }

    // Moves now by a distance (negative: backward), with the control point and end events.
    void Move(float distance);
    // Re-reads the spline and puts the object at its distance (after the spline was edited).
    void Refresh();
    // Where the object was last put on the spline (before the offset).
    const SplineSample& Sample() const { return _sample; }

    CallbackList<int>& OnNode() { return _onNode; }
    CallbackList<>& OnEndReached() { return _onEndReached; }
    CallbackList<>& OnBeginningReached() { return _onBeginningReached; }

protected:
    void Update() override;

private:
    bool ReportNodes(const Spline& spline, float from, float to, bool includeFrom, bool includeTo,
                     bool forward, std::uint64_t token);
    bool StillMoving(std::uint64_t token) const;
    float Normalized(const Spline& spline, float distance) const;
    void Place(const Spline& spline);
    void Fire(CallbackList<>& event, std::uint64_t token);
    void ReportBadInput();

    Ref<SplineComputer> _spline;
    float _speed = 0.f;
    float _distance = 0.f;
    float _travelled = 0.f;
    glm::vec3 _offset{0.f};
    WrapMode _wrapMode = WrapMode::Clamp;
    bool _applyRotation = true;
    bool _reportedBadInput = false;
    std::uint64_t _token = 0;         // changes with every placement; a stale move stops
    std::uint64_t _splineVersion = 0; // of the spline a move started on
    SplineSample _sample;
    CallbackList<int> _onNode;
    CallbackList<> _onEndReached;
    CallbackList<> _onBeginningReached;
};

} // namespace stopgo::platform

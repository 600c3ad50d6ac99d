#pragma once

#include "platform/render/StrokedRenderer.h"

#include <glm/glm.hpp>

#include <span>
#include <vector>

namespace stopgo::platform {

// One recorded point of a trail, in world space.
struct TrailPoint {
    glm::vec3 position{0.f};
    float age = 0.f; // seconds since it was recorded
};

// A ribbon left behind by a moving object: while emitting, a point is recorded each time the object
// has moved at least MinVertexDistance from the last recorded one; points disappear Lifetime seconds
// after they were recorded. Advanced by RenderSimulation::Tick on scaled time (or unscaled).
class TrailRenderer final : public StrokedRenderer {
public:
    float Lifetime() const { return _lifetime; }
    void SetLifetime(float seconds) { _lifetime = seconds < 0.f ? 0.f : seconds; }
    float MinVertexDistance() const { return _minVertexDistance; }
    void SetMinVertexDistance(float distance) { _minVertexDistance = distance < 0.f ? 0.f : distance; }
    bool Emitting() const { return _emitting; }
    void SetEmitting(bool emitting) { _emitting = emitting; }
    bool UsesUnscaledTime() const { return _unscaledTime; }
    void SetUsesUnscaledTime(bool unscaled) { _unscaledTime = unscaled; }

    // Recorded points, oldest first. The ribbon runs from the Transform's position while emitting
    // (its head, the stroke's t = 0) through these points backwards.
    std::span<const TrailPoint> Points() const { return _points; }
    int PositionCount() const { return static_cast<int>(_points.size()); }
    // Removes every point; the next step starts a new trail where the object is.
    void Clear();

    // Ages the points by dt, drops the expired ones and records the object's position when due.
    void Simulate(float dt);

    Bounds LocalBounds() const override;
    Bounds WorldBounds() const override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<TrailPoint> _points;
    glm::vec3 _lastRecorded{0.f};
    bool _hasLastRecorded = false;
    float _lifetime = 5.f;
    float _minVertexDistance = 0.1f;
    bool _emitting = true;
    bool _unscaledTime = false;
};

} // namespace stopgo::platform

#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace stopgo::platform {

// A Catmull-Rom curve through a start and a list of points, walked by arc length so that progress
// maps to constant speed. Rebuilding reuses its storage.
class TweenPath {
public:
    // Points closer than 1e-4 to the one before are dropped; resolution is samples per segment.
    void Build(glm::vec3 start, const std::vector<glm::vec3>& points, int resolution);
    void Clear();

    // The point at fraction p (clamped to [0, 1]) of the length; p = 0 is the start, 1 the last point.
    glm::vec3 PointAt(float p) const;
    // The unit direction of travel at p; zero for a path without length.
    glm::vec3 DirectionAt(float p) const;
    float Length() const { return _lengths.empty() ? 0.f : _lengths.back(); }

private:
    // Segment index and the curve parameter within it for fraction p.
    void Locate(float p, int& segment, float& t) const;
    glm::vec3 Control(int i) const;

    std::vector<glm::vec3> _points;
    std::vector<float> _lengths; // cumulative length at each sample
    int _resolution = 10;
};

} // namespace stopgo::platform

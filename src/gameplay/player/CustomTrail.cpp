/*
 * Feeds trail points into a line renderer that is looked up on each call: the one set earlier, or
 * else the one on this object. With neither, the methods do nothing.
 */
#include "gameplay/player/CustomTrail.h"

#include "platform/render/LineRenderer.h"
#include "platform/scene/GameObject.h"

namespace stopgo::gameplay {

void CustomTrail::SetLineRenderer(platform::LineRenderer* line) {
    _lineRenderer = line;
}

platform::LineRenderer* CustomTrail::Line() const {
    if (auto* line = _lineRenderer.Get()) {
        return line;
    }
    return GetGameObject().GetComponent<platform::LineRenderer>();
}

void CustomTrail::Awake() {
    if (platform::LineRenderer* line = Line()) {
        // Raising the count and putting it back makes the line take its storage up front, while
        // the points it shows stay the same.
        const int count = line->PositionCount();
        line->SetPositionCount(kReservedPoints);
        line->SetPositionCount(count);
    }
}

void CustomTrail::AddPositions(std::span<const glm::vec3> points) {
    platform::LineRenderer* line = Line();
    if (points.empty() || !line) {
        return;
    }
    // Grown in place: the line keeps its old points and its capacity, so a run copies only the new ones.
    const int m = line->PositionCount();
    // With 100 points present and 3 new ones, the count becomes 103 and indices 100 to 102 are
    // written.
    line->SetPositionCount(m + static_cast<int>(points.size()));
    for (std::size_t i = 0; i < points.size(); ++i) {
        line->SetPosition(m + static_cast<int>(i), points[i]);
    }
}

void CustomTrail::Clear() {
    if (platform::LineRenderer* line = Line()) {
        line->SetPositionCount(0);
    }
}

void CustomTrail::SetPropertyBlock(const platform::MaterialPropertyBlock& block) {
    if (platform::LineRenderer* line = Line()) {
        line->SetPropertyBlock(block);
    }
}

} // namespace stopgo::gameplay

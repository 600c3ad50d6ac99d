#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <glm/vec3.hpp>

#include <span>

namespace stopgo::platform {
class LineRenderer;
class MaterialPropertyBlock;
} // namespace stopgo::platform

namespace stopgo::gameplay {

// The trail line drawn on the road behind the character: points are only ever appended while a run
// goes on, and cleared when the character is put back at the start.
class CustomTrail final : public platform::Component {
public:
    // The line drawn; the one on this object unless set.
    void SetLineRenderer(platform::LineRenderer* line);
    platform::LineRenderer* Line() const;

    // Appends the points behind the line's current ones; nothing for none.
    void AddPositions(std::span<const glm::vec3> points);
    void Clear();
    void SetPropertyBlock(const platform::MaterialPropertyBlock& block);

protected:
    void Awake() override;

private:
    // A level's trail holds a few thousand points; reserving them keeps a run free of allocations.
    static constexpr int kReservedPoints = 8192;

    platform::Ref<platform::LineRenderer> _lineRenderer;
};

} // namespace stopgo::gameplay

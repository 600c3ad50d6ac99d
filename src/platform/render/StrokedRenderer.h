#pragma once

#include "platform/render/Renderer.h"
#include "platform/render/StrokeStyle.h"

#include <glm/glm.hpp>

namespace stopgo::platform {

// A renderer drawn as a ribbon (line, trail): its width and colour along the ribbon.
class StrokedRenderer : public Renderer {
public:
    StrokeStyle& Stroke() { return _stroke; }
    const StrokeStyle& Stroke() const { return _stroke; }
    void SetWidths(float start, float end) { _stroke.SetWidths(start, end); }
    void SetColors(glm::vec4 start, glm::vec4 end) { _stroke.SetColors(start, end); }

protected:
    StrokedRenderer() = default;

private:
    StrokeStyle _stroke;
};

} // namespace stopgo::platform

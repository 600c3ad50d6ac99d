#pragma once

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/spline/SplineMeshExtruder.h"

#include <cstdint>
#include <memory>

namespace stopgo::platform {
class MeshRenderer;
class SplineComputer;
} // namespace stopgo::platform

namespace stopgo::gameplay {

// Extrudes the visible road along the road spline (SplineComputer) of its object: the road surface over the
// whole spline and the dotted centre line over a range of it (percent from, to). Rebuilt by Refresh, and only
// when the spline changed unless forced.
class RoadMeshGenerator final : public platform::Component {
public:
    static constexpr float kRoadWidth = 6.f;

    // The dotted line's range, as the extrusion module's start and end percents.
    float DottedFrom() const { return _dotted.GetSettings().from; }
    float DottedTo() const { return _dotted.GetSettings().to; }
    void SetDottedRange(float from, float to);

    void Refresh(bool force = false);

    const platform::Mesh& RoadMesh() const { return *_roadMesh; }
    const platform::Mesh& DottedLineMesh() const { return *_dottedMesh; }

protected:
    void Awake() override;

private:
    platform::MeshRenderer& MakePart(const char* name, std::shared_ptr<platform::Mesh> mesh,
                                     std::shared_ptr<platform::Material> material);

    platform::SplineMeshExtruder _road;
    platform::SplineMeshExtruder _dotted;
    std::shared_ptr<platform::Mesh> _roadMesh = std::make_shared<platform::Mesh>();
    std::shared_ptr<platform::Mesh> _dottedMesh = std::make_shared<platform::Mesh>();
    std::uint64_t _builtVersion = ~std::uint64_t{0};
    bool _dottedChanged = true;
};

} // namespace stopgo::gameplay

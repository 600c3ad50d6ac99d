#include "gameplay/road/RoadMeshGenerator.h"

#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/SplineComputer.h"

namespace stopgo::gameplay {

void RoadMeshGenerator::Awake() {
    platform::SplineMeshExtruder::Settings road;
    road.width = kRoadWidth;
    road.thickness = 0.4f;
    road.heightOffset = 0.02f; // a hair above the ground plane the road lies on, so the two never z-fight
    road.step = 2.f; // the road bends gently: a ring every 2 units (and at every point) is smooth
    road.uvTileLength = 6.f;
    _road.SetSettings(road);

    platform::SplineMeshExtruder::Settings dotted;
    dotted.width = 0.35f;
    dotted.heightOffset = 0.05f; // above the road's top
    dotted.step = 2.f;
    dotted.dashLength = 2.f;
    dotted.gapLength = 2.f;
    _dotted.SetSettings(dotted);

    _roadMesh->name = "Road";
    _dottedMesh->name = "RoadDottedLine";
    MakePart("RoadSurface", _roadMesh, platform::Material::Create("Road", {0.33f, 0.35f, 0.4f, 1.f}));
    MakePart("RoadDottedLine", _dottedMesh,
             platform::Material::Create("RoadLine", {0.97f, 0.97f, 0.92f, 1.f}));
}

platform::MeshRenderer& RoadMeshGenerator::MakePart(const char* name, std::shared_ptr<platform::Mesh> mesh,
                                                    std::shared_ptr<platform::Material> material) {
    auto& part = platform::GameObject::Create(name, &GetTransform());
    auto& renderer = part.AddComponent<platform::MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetSharedMaterial(std::move(material));
    return renderer;
}

void RoadMeshGenerator::SetDottedRange(float from, float to) {
    auto& settings = _dotted.GetSettings();
    settings.from = from;
    settings.to = to;
    _dottedChanged = true;
}

void RoadMeshGenerator::Refresh(bool force) {
    auto* computer = GetGameObject().GetComponent<platform::SplineComputer>();
    if (computer == nullptr) {
        return;
    }
    // The parts sit under this object, so the mesh is built in the spline's local space.
    const auto& spline = computer->LocalSpline();
    const bool roadChanged = force || spline.Version() != _builtVersion;
    if (roadChanged) {
        _road.Build(spline, *_roadMesh);
    }
    if (roadChanged || _dottedChanged) {
        _dotted.Build(spline, *_dottedMesh);
    }
    _builtVersion = spline.Version();
    _dottedChanged = false;
}

} // namespace stopgo::gameplay

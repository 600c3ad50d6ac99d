/*
 * Builds the four root objects of a level scene, attaches their components and wires the parser to
 * the results. The returned struct holds plain pointers, which are not cleared when the objects
 * are destroyed.
 */
#include "gameplay/levels/LevelSceneObjects.h"

#include "gameplay/content/LevelPalette.h"
#include "gameplay/levels/BaseLevel.h"
#include "gameplay/levels/LevelDataParser.h"
#include "gameplay/levels/LevelPicker.h"
#include "gameplay/road/RoadMeshGenerator.h"
#include "gameplay/road/RoadPoints.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/GameObject.h"
#include "platform/spline/SplineComputer.h"

namespace stopgo::gameplay {

LevelSceneObjects LevelSceneObjects::Create() {
    LevelSceneObjects objects;
    auto& level = platform::GameObject::Create("Level");
    objects.baseLevel = &level.AddComponent<BaseLevel>();
    objects.levelPicker = &level.AddComponent<LevelPicker>();

    auto& road = platform::GameObject::Create("Road");
    // Added ahead of the two road components, so the spline is already on the object when they
    // arrive. The struct keeps no pointer to it.
    road.AddComponent<platform::SplineComputer>();
    objects.road = &road.AddComponent<RoadPoints>();
    objects.generator = &road.AddComponent<RoadMeshGenerator>();

    auto& plane = platform::GameObject::Create("Ground");
    auto& renderer = plane.AddComponent<platform::MeshRenderer>();
    renderer.SetMesh(platform::PrimitiveMeshes::Get(platform::PrimitiveType::Plane));
    renderer.SetSharedMaterial(LevelPalette::Get("Ground"));
    objects.plane = &plane;

    objects.objectsRoot = &platform::GameObject::Create("LevelObjects").GetTransform();

    // Made last, because SetSceneParts needs the pointers gathered above; the parser shares the
    // "Level" object with the picker and the base level.
    objects.parser = &level.AddComponent<LevelDataParser>();
    objects.parser->SetSceneParts({objects.road, objects.generator, objects.plane, objects.objectsRoot,
                                   objects.levelPicker, objects.baseLevel});
    return objects;
}

} // namespace stopgo::gameplay

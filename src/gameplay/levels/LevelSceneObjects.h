#pragma once

namespace stopgo::platform {
class GameObject;
class Transform;
} // namespace stopgo::platform

namespace stopgo::gameplay {

class BaseLevel;
class LevelDataParser;
class LevelPicker;
class RoadMeshGenerator;
class RoadPoints;

// The scene objects a level is built into: the road (spline, roles, mesh), the ground plane, the
// parent of the level's objects, the level picker, the owner of the objects and the parser wired to
// all of them. The game scene, the tools and the benchmarks make the same set.
struct LevelSceneObjects {
    LevelDataParser* parser = nullptr;
    BaseLevel* baseLevel = nullptr;
    RoadPoints* road = nullptr;
    RoadMeshGenerator* generator = nullptr;
    platform::GameObject* plane = nullptr;
    platform::Transform* objectsRoot = nullptr;
    LevelPicker* levelPicker = nullptr;

    // Creates the set in the active scene (root objects "Level", "Road", "Ground", "LevelObjects").
    static LevelSceneObjects Create();
};

} // namespace stopgo::gameplay

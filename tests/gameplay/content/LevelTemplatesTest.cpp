/*
 * Checks the level content from three sides: templates built from the catalog, the data lists
 * derived from it, and the shipped level files. Catalog entries are instantiated by id after
 * registration and inspected for behaviour, renderers and colliders. The lists are compared with
 * the catalog by position, so order matters there. The level check needs no templates: it rebuilds
 * each sampled road as a spline and measures the obstacles against it.
 */
#include "gameplay/content/LevelTemplates.h"
#include "gameplay/actors/InteractableObject.h"
#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/levels/DataList.h"
#include "gameplay/levels/LevelFile.h"
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "gameplay/obstacles/ObstacleRef.h"
#include "gameplay/pickups/PickupObject.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/spline/Spline.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::gameplay;
using Catalog = LevelTemplateCatalog;

namespace {

// Builds the template, looks for the behaviour on its root and for at least one renderer anywhere
// below, then destroys the instance at once so that it does not linger in the scene. The id is
// added to each message because one loop runs through many entries.
template <class Behaviour> void ExpectDrawnWith(std::string_view id) {
    auto* object = platform::Templates::Instantiate(id);
    ASSERT_NE(object, nullptr) << id;
    EXPECT_NE(object->GetComponent<Behaviour>(), nullptr) << id;
    std::vector<platform::MeshRenderer*> renderers;
    object->GetComponentsInChildren(renderers, true);
    EXPECT_FALSE(renderers.empty()) << id << " draws nothing";
    platform::SceneManager::DestroyImmediate(object);
}

TEST(LevelTemplates, EveryCatalogEntryBuildsWithItsBehaviourAndIsDrawn) {
    LevelTemplates::RegisterAll();
    for (const auto& entry : Catalog::kObstacles) {
        ExpectDrawnWith<ObstacleGeneric>(entry.id);
        auto* object = platform::Templates::Instantiate(entry.id);
        EXPECT_EQ(object->GetComponent<ObstacleGeneric>()->ObstacleKind(), entry.kind) << entry.id;
        EXPECT_FALSE(object->GetComponent<ObstacleGeneric>()->PartsToHide().empty()) << entry.id;
        // Every hazard collider leads the character's contact to its obstacle.
        std::vector<platform::Collider*> colliders;
        // Colliders may sit on child objects, so the whole hierarchy is searched. Each one needs
        // an ObstacleRef on its own object that points to the obstacle component of this same
        // instance, not of another copy.
        object->GetComponentsInChildren(colliders, true);
        EXPECT_FALSE(colliders.empty()) << entry.id;
        for (auto* collider : colliders) {
            auto* ref = collider->GetGameObject().GetComponent<ObstacleRef>();
            ASSERT_NE(ref, nullptr) << entry.id;
            EXPECT_EQ(ref->Obstacle(), object->GetComponent<ObstacleGeneric>());
        }
    }
    // Decorations are asked for no behaviour beyond a Transform, so what counts here is that they
    // build and draw something.
    for (const auto& id : Catalog::kDecorations) {
        ExpectDrawnWith<platform::Transform>(id);
    }
    for (const auto& entry : Catalog::kPickUps) {
        ExpectDrawnWith<PickupObject>(entry.id);
        auto* coin = platform::Templates::Instantiate(entry.id);
        auto* collider = coin->GetComponent<platform::Collider>();
        ASSERT_NE(collider, nullptr) << entry.id;
        EXPECT_TRUE(collider->IsTrigger());
    }
    for (const auto& entry : Catalog::kActors) {
        ExpectDrawnWith<InteractableObject>(entry.id);
    }
    // These ids, like the attractions below, are only checked for being registered; nothing is
    // instantiated.
    for (const auto id : {Catalog::kFirework, Catalog::kSuitcase, Catalog::kFinishLine}) {
        EXPECT_TRUE(platform::Templates::Has(id)) << id;
    }
    for (const auto& id : Catalog::kAttractions) {
        EXPECT_TRUE(platform::Templates::Has(id)) << id;
    }
}

// The kind of a list is worked out from its name alone, so a renamed list would change its kind.
// The positions are fixed too: obstacles, objects, pick-ups, interactables.
TEST(LevelTemplates, TheListAssetsAreNamedForTheirKindInCatalogOrder) {
    const auto lists = LevelTemplates::DataLists();
    ASSERT_EQ(lists.size(), 4u);
    EXPECT_EQ(DataList::KindOf(lists[0].name), DataListKind::Obstacles);
    EXPECT_EQ(DataList::KindOf(lists[1].name), DataListKind::Objects);
    EXPECT_EQ(DataList::KindOf(lists[2].name), DataListKind::PickUp);
    EXPECT_EQ(DataList::KindOf(lists[3].name), DataListKind::Interactables);
    EXPECT_EQ(lists[0].Objects.size(), Catalog::kObstacles.size());
    EXPECT_EQ(lists[3].Objects[1], Catalog::kActors[1].id);
}

// The shipped obstacles stand across the road: each one's forward follows the road where it stands.
TEST(ShippedLevels, ObstaclesFaceAlongTheRoad) {
    const auto& storage = LevelFile::NormalLevels();
    ASSERT_GE(storage.Count(), 40u);
    // Samples every thirteenth level to keep the test short. The count of at least 40 asserted
    // above guarantees indices 0, 13, 26 and 39, which load as levels 1, 14, 27 and 40 because
    // level numbers start at one.
    for (std::size_t i = 0; i < storage.Count(); i += 13) {
        const auto level = LevelFile::LoadLevelData(static_cast<int>(i) + 1, types::LevelType::Normal);
        ASSERT_TRUE(level);
        platform::Spline road;
        std::vector<platform::SplinePoint> points;
        for (const auto& record : level->roadPoints) {
            platform::SplinePoint point;
            point.position = record.position;
            point.autoHandles = record.autoHandles;
            points.push_back(point);
        }
        road.SetPoints(points);
        for (const auto& obstacle : level->obstacles) {
            // Projecting the obstacle onto the road gives the road's position and direction beside
            // it.
            const auto sample = road.Project(obstacle.position);
            const glm::vec3 forward =
                platform::Transform::QuatFromEuler(obstacle.rotation) * glm::vec3(0, 0, 1);
            // For unit vectors a dot product above 0.95 means less than about 18 degrees apart. An
            // obstacle turned to face back down the road gives a negative value and fails as well.
            EXPECT_GT(glm::dot(forward, sample.forward), 0.95f) << level->levelName;
            EXPECT_LT(glm::distance(sample.position, obstacle.position), 0.5f) << level->levelName;
        }
    }
}

} // namespace

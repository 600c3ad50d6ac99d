#include "app/autoplay/ObstacleLookahead.h"

#include "app/GameInstall.h"
#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/obstacles/ObstacleGeneric.h"
#include "gameplay/obstacles/ObstacleRef.h"
#include "gameplay/player/PlayerController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Geometry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineComputer.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace stopgo::app {
namespace {

using platform::physics::Shape;

// The first level running with one obstacle of every template added along its road, all moving,
// and the character standing at the start.
class ObstacleLookaheadTest : public testing::Test {
protected:
    static constexpr float kFirst = 40.f;
    static constexpr float kSpacing = 18.f;

    ObstacleLookaheadTest() {
        installed = std::make_unique<InstalledGame>(game.GetEngine());
        EXPECT_TRUE(game.RunUntil([this] { return installed->IsStartupFinished(); }, 600));
        EXPECT_TRUE(gameplay::GameManager::Instance()->Play());
        game.Step();
        player = platform::SceneManager::FindObjectOfType<gameplay::PlayerController>();
        // The level's own obstacles make way for ours.
        for (auto* own : platform::SceneManager::FindObjectsOfType<gameplay::ObstacleGeneric>()) {
            own->GetGameObject().SetActive(false);
        }
        const platform::Spline& road = player->Road()->GetSpline();
        float distance = kFirst;
        for (const auto& entry : gameplay::LevelTemplateCatalog::kObstacles) {
            platform::GameObject* object = platform::Templates::Instantiate(entry.id);
            const platform::SplineSample at = road.EvaluateAtDistance(distance);
            object->GetTransform().SetPositionAndRotation(at.position, at.Rotation());
            auto* obstacle = object->GetComponent<gameplay::ObstacleGeneric>();
            obstacle->Play();
            added.emplace_back(distance, std::string(entry.id));
            distance += kSpacing;
        }
        for (auto* ref : platform::SceneManager::FindObjectsOfType<gameplay::ObstacleRef>()) {
            if (auto* collider = ref->GetGameObject().GetComponent<platform::Collider>()) {
                parts.push_back(collider);
            }
        }
    }

    // Whether any obstacle part touches the character's own capsule standing at `distance` now.
    bool Touched(float distance) const {
        const platform::SplineSample at = player->Road()->GetSpline().EvaluateAtDistance(distance);
        const float radius = ObstacleLookahead::kCharacterRadius;
        const Shape character = Shape::Capsule(
            at.position + at.up * radius, at.position + at.up * (ObstacleLookahead::kCharacterHeight - radius), radius);
        for (const platform::Collider* collider : parts) {
            if (collider->Enabled() && platform::physics::Intersect(character, collider->WorldShape())) {
                return true;
            }
        }
        return false;
    }

    test::HeadlessGame game;
    std::unique_ptr<InstalledGame> installed;
    gameplay::PlayerController* player = nullptr;
    std::vector<std::pair<float, std::string>> added; // road distance, template
    std::vector<platform::Collider*> parts;           // every obstacle part the character can touch
};

// Watched for longer than the slowest cycle: whatever it foresees as clear a moment ahead is clear
// when that moment comes, for every kind, from the first frame on; and once it has watched a while
// it does foresee clear ways through every obstacle, not only its whole reach in the way.
TEST_F(ObstacleLookaheadTest, AWayForeseenClearIsClearWhenTheMomentComes) {
    ObstacleLookahead lookahead;
    const float step = 1.f / 60.f;
    const int aheads[] = {6, 20};
    std::map<int, std::vector<float>> due; // frame -> distances foreseen clear then
    std::map<std::string, int> clearLater; // per template, clear forecasts in its reach after 11 s
    int checked = 0;
    for (int frame = 0; frame < 60 * 13; ++frame) {
        lookahead.Observe(*player);
        for (float distance : due[frame]) {
            EXPECT_FALSE(Touched(distance)) << "foreseen clear at " << distance << " for frame " << frame;
            ++checked;
        }
        due.erase(frame);
        if (frame % 3 == 0) {
            for (const auto& [at, id] : added) {
                for (float offset = -7.f; offset <= 7.f; offset += 0.5f) {
                    const float distance = at + offset;
                    for (int ahead : aheads) {
                        if (!lookahead.Hits(distance, static_cast<float>(ahead) * step)) {
                            due[frame + ahead].push_back(distance);
                            if (frame > 60 * 11 && lookahead.InReach(distance)) {
                                ++clearLater[id];
                            }
                        }
                    }
                }
            }
        }
        game.Step();
    }
    EXPECT_GT(checked, 1000);
    for (const auto& [at, id] : added) {
        EXPECT_GT(clearLater[id], 0) << id << " is never foreseen clear within its reach";
    }
}

// The reach of every obstacle covers each place one of its parts comes to on the road.
TEST_F(ObstacleLookaheadTest, TheReachHoldsEveryPlaceAPartComesTo) {
    ObstacleLookahead lookahead;
    lookahead.Observe(*player);
    const float from = kFirst - 12.f;
    const float to = kFirst + kSpacing * static_cast<float>(added.size()) + 12.f;
    int touches = 0;
    for (int frame = 0; frame < 60 * 10; frame += 3) {
        for (float distance = from; distance <= to; distance += 0.25f) {
            if (Touched(distance)) {
                ++touches;
                EXPECT_TRUE(lookahead.InReach(distance)) << "touched at " << distance << " in frame " << frame;
            }
        }
        game.Step(3);
    }
    EXPECT_GT(touches, 0);
}

} // namespace
} // namespace stopgo::app

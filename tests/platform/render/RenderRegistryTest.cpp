/*
 * Checks that the static render lists follow the life of the components behind them, and that
 * LineRenderer and TextMesh cope with bad input. The registry tests build objects carrying one
 * component for each list and compare absolute totals, so the lists have to be empty when a test
 * begins. Activation and the component switch change the lists at once, while a destroy shows up
 * only after Engine::Step has finished the frame.
 */
#include "platform/render/RenderRegistry.h"
#include "support/LogCapture.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/RenderSimulation.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {
// Sums the seven lists, so an object from MakeEverything adds exactly 7 while it is active and
// fully enabled.
std::size_t TotalListed() {
    return RenderRegistry::MeshRenderers().size() + RenderRegistry::Trails().size() +
           RenderRegistry::Lines().size() + RenderRegistry::ParticleSystems().size() +
           RenderRegistry::Texts().size() + RenderRegistry::Cameras().size() +
           RenderRegistry::Lights().size();
}

GameObject& MakeEverything(const char* name, Transform* parent = nullptr) {
    auto& go = GameObject::Create(name, parent);
    go.AddComponent<MeshRenderer>();
    go.AddComponent<TrailRenderer>();
    go.AddComponent<LineRenderer>();
    go.AddComponent<ParticleSystem>();
    go.AddComponent<TextMesh>();
    go.AddComponent<Camera>();
    go.AddComponent<Light>();
    return go;
}

} // namespace

TEST(RenderRegistry, ListsComponentsUntilTheDeferredDestroyRuns) {
    Engine engine;
    auto& root = MakeEverything("root");
    MakeEverything("child", &root.GetTransform());
    EXPECT_EQ(TotalListed(), 14u);
    // The root was built before the child, so its renderer comes first in the list.
    EXPECT_EQ(RenderRegistry::MeshRenderers().front(), root.GetComponent<MeshRenderer>());

    SceneManager::Destroy(&root);
    EXPECT_EQ(TotalListed(), 14u); // still valid until the end of the frame
    // The end of this step applies the destroy to the root and, with it, the child: 14 entries
    // drop to 0.
    engine.Step(1.f / 60.f);
    EXPECT_EQ(TotalListed(), 0u);
    RenderSimulation::Tick(); // nothing dangling to advance
}

TEST(RenderRegistry, FollowsActivationAndTheComponentSwitch) {
    auto& go = MakeEverything("thing");
    // No Engine is needed here, because switching an object off or on updates the lists inside the
    // call.
    go.SetActive(false);
    EXPECT_EQ(TotalListed(), 0u);
    go.SetActive(true);
    EXPECT_EQ(TotalListed(), 7u);
    // Only the trail leaves its list, 7 - 1 = 6; the object and its other components stay active.
    go.GetComponent<TrailRenderer>()->SetEnabled(false);
    EXPECT_TRUE(RenderRegistry::Trails().empty());
    EXPECT_EQ(TotalListed(), 6u);
}

TEST(RenderRegistry, DestroyingOneComponentUnlistsOnlyIt) {
    Engine engine;
    auto& go = MakeEverything("thing");
    SceneManager::Destroy(go.GetComponent<Camera>());
    engine.Step(1.f / 60.f);
    EXPECT_TRUE(RenderRegistry::Cameras().empty());
    EXPECT_EQ(RenderRegistry::Lights().size(), 1u);
    // The destroyed camera was the only one, so no main camera is left to return.
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(LineRenderer, BadIndicesAreLoggedAndIgnored) {
    auto& line = GameObject::Create("line").AddComponent<LineRenderer>();
    // The capture has to exist before the first bad call, since the test counts one error for each
    // of the three.
    stopgo::test::LogCapture errors;
    line.SetPositionCount(2);
    line.SetPosition(5, {1.f, 1.f, 1.f});
    EXPECT_EQ(line.GetPosition(-1), glm::vec3(0.f));
    // A negative count is logged and leaves the line with no points, dropping the two it had.
    line.SetPositionCount(-3);
    EXPECT_EQ(errors.errors.size(), 3u);
    EXPECT_EQ(line.PositionCount(), 0);
}

TEST(LineRenderer, KeepsPointsInWorldOrLocalSpace) {
    auto& line = GameObject::Create("line").AddComponent<LineRenderer>();
    line.GetTransform().SetPosition({0.f, 10.f, 0.f});
    const glm::vec3 points[] = {{0.f, 0.f, 0.f}, {4.f, 0.f, 2.f}};
    line.SetPositions(points);
    EXPECT_EQ(line.WorldPosition(1), glm::vec3(4.f, 0.f, 2.f));
    EXPECT_EQ(line.WorldBounds().Max(), glm::vec3(4.f, 0.f, 2.f));
    // The stored points are kept as they were given; only their meaning changes. Point (4, 0, 2)
    // is now offset by the object's position (0, 10, 0) and reads (4, 10, 2) in the world, while
    // the local bounds ignore that offset.
    line.SetUseWorldSpace(false);
    EXPECT_EQ(line.WorldPosition(1), glm::vec3(4.f, 10.f, 2.f));
    EXPECT_EQ(line.WorldBounds().Min(), glm::vec3(0.f, 10.f, 0.f));
    EXPECT_EQ(line.LocalBounds().Max(), glm::vec3(4.f, 0.f, 2.f));
}

TEST(TextMesh, InvalidUtf8IsReplacedAndLogged) {
    auto& text = GameObject::Create("label").AddComponent<TextMesh>();
    text.SetText("Уровень 12");
    EXPECT_EQ(text.Text(), "Уровень 12");
    const auto version = text.Version();
    text.SetText("Уровень 12");
    EXPECT_EQ(text.Version(), version); // unchanged text needs no rebuild

    stopgo::test::LogCapture errors;
    // The literal is split so that b and c are not read as further hex digits of the escapes
    // before them. The explicit length of 8 counts the bytes: three letters and five invalid ones.
    text.SetText(std::string("a\xFF"
                             "b\xC0\x80"
                             "c\xE2\x82",
                             8));
    // Each invalid byte becomes its own U+FFFD (EF BF BD), also in the cut-off sequence E2 82,
    // giving 1 + 2 + 2 replacements. The whole string still logs a single error.
    EXPECT_EQ(text.Text(), "a\xEF\xBF\xBD"
                           "b\xEF\xBF\xBD\xEF\xBF\xBD"
                           "c\xEF\xBF\xBD\xEF\xBF\xBD");
    EXPECT_EQ(errors.errors.size(), 1u);
}

TEST(TextMesh, LineHeightScalesWithFontAndCharacterSize) {
    auto& text = GameObject::Create("label").AddComponent<TextMesh>();
    EXPECT_FLOAT_EQ(text.LineHeight(), 1.f);
    // Size 26 at half the character size gives the same height of 1 as the untouched defaults, so
    // the two factors offset each other.
    text.SetFontSize(26);
    text.SetCharacterSize(0.5f);
    EXPECT_FLOAT_EQ(text.LineHeight(), 1.f);
    // A negative font size is clamped to 0.
    text.SetFontSize(-4);
    EXPECT_EQ(text.FontSize(), 0);
}

/*
 * Plays the effects of the finish templates on their own, without a level manager. The tests
 * instantiate a registered template, start its effect and step the headless game, then read the
 * outcome from the scene: particle counts, transforms, scales and texture offsets. The fixture
 * registers the templates before any test body runs, since they are instantiated by id.
 */
#include "gameplay/content/FinishTemplates.h"
#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/effects/Firework.h"
#include "gameplay/finish/AttractionEffect.h"
#include "gameplay/finish/Suitcase.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace stopgo::gameplay {
namespace {

using Catalog = LevelTemplateCatalog;

// Rounds up so the frames cover at least the time asked for: 0.5 s at 1/60 s a frame is 30 frames.
int Frames(float seconds) {
    return static_cast<int>(std::ceil(seconds / test::HeadlessGame::kStep));
}

int ParticlesUnder(const platform::GameObject& root) {
    std::vector<platform::ParticleSystem*> systems;
    root.GetComponentsInChildren(systems, true);
    int count = 0;
    for (const auto* system : systems) {
        count += system->ParticleCount();
    }
    return count;
}

class FinishTemplatesTest : public ::testing::Test {
protected:
    FinishTemplatesTest() { FinishTemplates::RegisterAll(); }

    test::HeadlessGame game;
};

TEST_F(FinishTemplatesTest, TheSuitcaseLidSpringsOpenAndConfettiFliesAtTheEffectDelay) {
    auto* object = platform::Templates::Instantiate(Catalog::kSuitcase);
    ASSERT_NE(object, nullptr);
    auto* suitcase = object->GetComponent<Suitcase>();
    ASSERT_NE(suitcase, nullptr);
    const auto* lid = object->GetTransform().Find("Case/Hinge/Lid");
    ASSERT_NE(lid, nullptr);
    const float closedHeight = lid->TransformPoint({0.f, 0.f, 0.5f}).y; // the lid's front edge

    suitcase->OpenAnimation();
    // The checks fall at 1.0, 1.5 and 2.5 s: confetti must start between the first two, and the
    // suitcase must still be active at the second and done by the third.
    game.Step(Frames(1.f));
    EXPECT_EQ(ParticlesUnder(*object), 0);
    game.Step(Frames(0.5f));
    EXPECT_GT(ParticlesUnder(*object), 0);
    EXPECT_GT(lid->TransformPoint({0.f, 0.f, 0.5f}).y, closedHeight + 3.f);
    EXPECT_TRUE(suitcase->IsActive());
    game.Step(Frames(1.f));
    EXPECT_FALSE(suitcase->IsActive());
}

TEST_F(FinishTemplatesTest, AFireworkBurstsHighAboveItsLaunchPointThenRemovesItself) {
    auto* object = platform::Templates::Instantiate(Catalog::kFirework);
    ASSERT_NE(object, nullptr);
    // The Ref turns false once the object is destroyed, which a raw pointer could not show.
    const platform::Ref<platform::GameObject> ref(object);
    EXPECT_EQ(ParticlesUnder(*object), 0); // nothing to see before the launch

    object->GetComponent<Firework>()->Launch();
    float highest = 0.f;
    int colours = 0;
    // Samples every frame, because the peak and the number of systems present at once could fall
    // between coarser checks. The object is read directly, so it has to outlive these 90 frames.
    for (int frame = 0; frame < Frames(1.5f); ++frame) {
        game.Step();
        std::vector<platform::ParticleSystem*> systems;
        object->GetComponentsInChildren(systems, true);
        for (const auto* system : systems) {
            for (const auto& particle : system->Particles()) {
                highest = std::max(highest, particle.position.y);
            }
        }
        colours = std::max(colours, static_cast<int>(systems.size()));
    }
    EXPECT_GT(highest, 25.f);
    EXPECT_GE(colours, 2);

    EXPECT_TRUE(game.RunUntil([&] { return !ref; }, Frames(5.f)));
}

TEST_F(FinishTemplatesTest, AFireworkWithoutARunningSystemGoesRightAfterItsLaunch) {
    auto* object = platform::Templates::Instantiate(Catalog::kFirework);
    const platform::Ref<platform::GameObject> ref(object);
    auto* firework = object->GetComponent<Firework>();
    // Switched off before the launch, so there are no running particles to wait for and one step
    // must be enough to remove the object.
    firework->GetParticleSystem()->GetGameObject().SetActive(false);
    firework->Launch();
    game.Step();
    EXPECT_FALSE(ref);
}

TEST_F(FinishTemplatesTest, TheAttractionEffectBouncesThroughItsScalesThenSlidesItsStripes) {
    auto* object = platform::Templates::Instantiate(Catalog::kAttractions[0]);
    auto* effect = object->GetComponent<AttractionEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_FLOAT_EQ(object->GetTransform().LocalScale().x, effect->scale1);

    effect->LaunchEffect();
    std::vector<float> scales;
    // Two spare frames let the scale settle on scale4 exactly; the lowest and highest values get a
    // tolerance because a frame may miss the turning point.
    for (int frame = 0; frame < Frames(0.4f) + 2; ++frame) {
        game.Step();
        scales.push_back(object->GetTransform().LocalScale().x);
    }
    EXPECT_NEAR(*std::min_element(scales.begin(), scales.end()), effect->scale2, 0.05f);
    EXPECT_NEAR(*std::max_element(scales.begin(), scales.end()), effect->scale3, 0.05f);
    EXPECT_FLOAT_EQ(scales.back(), effect->scale4);

    // Distance over speed gives the length of the slide: an offset of 2 at speed 4 would take 0.5
    // s, so 30 frames plus two spare.
    game.Step(Frames(effect->offset.y / effect->speed) + 2);
    std::vector<platform::MeshRenderer*> renderers;
    object->GetComponentsInChildren(renderers);
    const auto striped = std::find_if(renderers.begin(), renderers.end(), [](const auto* r) {
        return r->GetMaterial() && r->GetMaterial()->HasTexture();
    });
    ASSERT_NE(striped, renderers.end());
    EXPECT_FLOAT_EQ((*striped)->GetMaterial()->TextureOffset().y, effect->offset.y);
}

} // namespace
} // namespace stopgo::gameplay

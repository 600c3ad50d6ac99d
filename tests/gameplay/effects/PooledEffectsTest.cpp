/*
 * Exercises effects that are pooled or replayed, on a headless game stepped frame by frame. Two
 * templates differ only in whether the ParticleFX disappears by itself, and the pool's counts show
 * where an object is. The remaining tests build their emitter directly, without a pool. Timings
 * are given in frames of a sixtieth of a second, so the frame counts are tied to the burst's
 * duration and particle lifetime.
 */
#include "gameplay/effects/ParticleFX.h"
#include "gameplay/effects/ParticleObject.h"
#include "gameplay/effects/PlayAtRandomIntervals.h"
#include "platform/render/ParticleSystem.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "support/HeadlessGame.h"
#include "toolkit/pooling/GenericPool.h"
#include "toolkit/pooling/GenericPooler.h"
#include "toolkit/pooling/PoolingExt.h"

#include <gtest/gtest.h>

using namespace stopgo;
using namespace stopgo::gameplay;
using platform::GameObject;
using toolkit::PoolingExt;

namespace {

// A one-shot system with a known count: the continuous rate is zero, so playing it yields just the
// burst of 5, gone after 0.3 s. It does not play on awake, so any playing seen in a test was
// started by the component or the test itself.
platform::ParticleSystem& Burst(GameObject& parent) {
    auto& system = GameObject::Create("Sparks", &parent.GetTransform()).AddComponent<platform::ParticleSystem>();
    auto& settings = system.Settings();
    settings.playOnAwake = false;
    settings.looping = false;
    settings.duration = 0.2f;
    settings.rateOverTime = 0.f;
    settings.bursts.push_back({0.f, 5, 1, 0.01f});
    settings.startLifetime = platform::FloatRange::Constant(0.3f);
    return system;
}

class PooledEffectsTest : public ::testing::Test {
protected:
    // The game member is already constructed when this body runs, so the pooler and the templates
    // are created inside a running game.
    PooledEffectsTest() {
        GameObject::Create("Poolers").AddComponent<toolkit::GenericPooler>();
        platform::Templates::Register("Test/Fx", [](GameObject& root) {
            Burst(root);
            root.AddComponent<ParticleFX>();
        });
        platform::Templates::Register("Test/StayingFx", [](GameObject& root) {
            Burst(root);
            root.AddComponent<ParticleFX>().SetDisappear(false);
        });
    }
    // Dereferences the pool without a check, so the tests take an object of that id first.
    toolkit::GenericPool& PoolOf(const char* id) { return *PoolingExt::GenericPooler()->FindPool(id); }

    test::HeadlessGame game;
};

TEST_F(PooledEffectsTest, AParticleFxPlaysWhenTakenAndGoesBackToItsPoolAfterItsLifetime) {
    auto* fx = PoolingExt::Pool<ParticleFX>("Test/Fx");
    ASSERT_NE(fx, nullptr);
    // A scale other than one, so that the reset on return can be seen below.
    fx->SetLocalScale(glm::vec3(3.f));
    game.Step();
    auto* system = fx->GetGameObject().GetComponentInChildren<platform::ParticleSystem>();
    EXPECT_EQ(system->ParticleCount(), 5);
    // The particles are dead after 0.3 s, yet the object stays out: its return follows the
    // effect's own lifetime. Frame 101 is at about 1.68 s and frame 122 at about 2.03 s.
    game.Step(100); // 1.7 s
    EXPECT_TRUE(fx->IsCommissioned());
    game.Step(21); // past 2 s
    EXPECT_FALSE(fx->IsCommissioned());
    EXPECT_FALSE(fx->GetGameObject().ActiveSelf());
    EXPECT_EQ(fx->LocalScale(), glm::vec3(1.f));
    EXPECT_EQ(PoolOf("Test/Fx").AvailableElementsCount(), 1u);
    // Taken again, the same object plays again from the start.
    EXPECT_EQ(PoolingExt::Pool<ParticleFX>("Test/Fx"), fx);
    game.Step();
    EXPECT_EQ(system->ParticleCount(), 5);
}

TEST_F(PooledEffectsTest, AParticleFxThatDoesNotDisappearStaysOutUntilDecommissioned) {
    auto* fx = PoolingExt::Pool<ParticleFX>("Test/StayingFx");
    ASSERT_NE(fx, nullptr);
    // 300 frames are 5 s, well beyond the time at which the disappearing effect goes back.
    game.Step(300);
    EXPECT_TRUE(fx->IsCommissioned());
    EXPECT_EQ(PoolOf("Test/StayingFx").InUseElementsCount(), 1u);
    fx->Decommission();
    fx->Decommission(); // once back, a second one does nothing
    EXPECT_EQ(PoolOf("Test/StayingFx").AvailableElementsCount(), 1u);
    EXPECT_EQ(PoolOf("Test/StayingFx").InUseElementsCount(), 0u);
}

TEST_F(PooledEffectsTest, AParticleObjectIsFreeForThePoolOnceItsSystemsHaveFinished) {
    auto& root = GameObject::Create("Emitter");
    auto& system = Burst(root);
    // Switched off before the ParticleObject is added, so off is the state it starts from. Emit
    // still yields its 4 particles, and the burst adds none.
    system.Settings().emissionEnabled = false;
    auto& emitter = root.AddComponent<ParticleObject>();
    EXPECT_TRUE(emitter.IsAvailable());
    emitter.Emit(glm::vec3(1.f, 2.f, 3.f), glm::vec3(0.f, 90.f, 0.f), 4);
    EXPECT_EQ(root.GetTransform().Position(), glm::vec3(1.f, 2.f, 3.f));
    EXPECT_EQ(system.ParticleCount(), 4);
    EXPECT_FALSE(emitter.IsAvailable()); // emission off: busy while particles are left
    // Half a second, longer than the 0.3 s a particle lives.
    game.Step(30);
    EXPECT_TRUE(emitter.IsAvailable());

    system.Settings().emissionEnabled = true;
    system.Play();
    EXPECT_FALSE(emitter.IsAvailable()); // emission on: busy while alive
    emitter.DelayedDecommission();
    EXPECT_FALSE(system.Settings().emissionEnabled);
    emitter.ResetEmissionStates(); // back to the template's switch: off
    EXPECT_FALSE(system.Settings().emissionEnabled);
}

TEST_F(PooledEffectsTest, RandomIntervalsPlayInTheFirstFrameThenWithinTheBounds) {
    auto& root = GameObject::Create("Fountain");
    auto& system = Burst(root);
    auto& player = root.AddComponent<PlayAtRandomIntervals>();
    player.AddParticleSystem(system);
    game.Step();
    EXPECT_TRUE(system.IsPlaying());
    EXPECT_GE(player.Timer(), 0.5f);
    EXPECT_LE(player.Timer(), 1.5f);
    // Frame 26 is at about 0.43 s: after the last particle, before the shortest interval.
    game.Step(25); // its burst is over, the next play is not due before 0.5 s
    EXPECT_FALSE(system.IsPlaying());
    // 70 more frames reach 96 in all, or 1.6 s, just past the longest interval of 1.5 s.
    EXPECT_TRUE(game.RunUntil([&] { return system.IsPlaying(); }, 70));
}

} // namespace

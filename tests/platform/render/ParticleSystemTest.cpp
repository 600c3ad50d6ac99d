/*
 * Runs particle systems through simulated frames and checks emission, ageing, motion and their
 * play states. Most tests take a stopped, empty system from the fixture, change its settings, then
 * either play it and advance frames or call Emit, which adds particles at once and needs no Play.
 * Time and the random generator are global, so frames advance every running system together and
 * repeatable results need a fresh seed. Expected counts follow from rate, burst times and
 * lifetime.
 */
#include "platform/render/ParticleSystem.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/render/RenderSimulation.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace stopgo::platform;

namespace {
class ParticleSystemTest : public testing::Test {
protected:
    // A stopped, empty system with no rate; each test sets what it needs and plays.
    ParticleSystem& Make(const char* name = "fx") {
        // Adding the component starts it playing with default settings, so it has to be stopped
        // and cleared before the test's own settings go in.
        auto& ps = GameObject::Create(name).AddComponent<ParticleSystem>();
        ps.Stop(ParticleStopBehavior::StopEmittingAndClear);
        auto& s = ps.Settings();
        s.rateOverTime = 0.f;
        s.startSpeed = FloatRange::Constant(0.f);
        s.startLifetime = FloatRange::Constant(1.f);
        return ps;
    }

    static void Frames(int count, float dt = 1.f / 60.f) {
        for (int i = 0; i < count; ++i) {
            // The time step has to be set before the tick that consumes it.
            Time::BeginFrame(dt);
            RenderSimulation::Tick();
        }
    }
};
} // namespace

TEST_F(ParticleSystemTest, PlaysOnAwakeWithTheDefaultSettings) {
    auto& ps = GameObject::Create("fx").AddComponent<ParticleSystem>();
    EXPECT_TRUE(ps.IsPlaying());
    Frames(60);
    // Sixty steps of 1/60 add up to a second only within float rounding, so the last particle may
    // fall on either side.
    EXPECT_NEAR(ps.ParticleCount(), 10, 1); // ten a second by default
}

TEST_F(ParticleSystemTest, BurstEmitsItsCountOncePerCycle) {
    auto& ps = Make();
    ps.Settings().duration = 1.f;
    ps.Settings().startLifetime = FloatRange::Constant(10.f);
    // The fields are time, count, cycles and interval: the second burst emits 5 at 0.45 and 5 more
    // at 0.55. The ten-second lifetime keeps deaths out of the counts.
    ps.Settings().bursts = {{0.f, 30}, {0.45f, 5, 2, 0.1f}};
    ps.Play();
    Frames(1);
    EXPECT_EQ(ps.ParticleCount(), 30);
    Frames(29); // t = 0.5
    EXPECT_EQ(ps.ParticleCount(), 35);
    Frames(6); // t = 0.6: the burst's second cycle, at 0.55
    EXPECT_EQ(ps.ParticleCount(), 40);
    Frames(30); // t = 1.1: the loop has started again
    // After 66 frames the burst of 30 has fired again at 1.0, giving 40 + 30. The burst of 5 is
    // not due again until 1.45.
    EXPECT_EQ(ps.ParticleCount(), 70);
}

TEST_F(ParticleSystemTest, ALongFrameWrapsTheLoopWithoutLosingBursts) {
    auto& ps = Make();
    // The single step below is longer than two whole loops, so each loop start inside it has to be
    // visited in turn; wrapping the time in one go would lose bursts.
    ps.Settings().duration = 0.1f;
    ps.Settings().startLifetime = FloatRange::Constant(10.f);
    ps.Settings().bursts = {{0.f, 1}};
    ps.Play();
    Frames(1, 0.25f); // cycles start at 0, 0.1 and 0.2
    EXPECT_EQ(ps.ParticleCount(), 3);
}

TEST_F(ParticleSystemTest, ParticlesDieAtTheEndOfTheirLifetimeAndTheSystemStops) {
    auto& ps = Make();
    ps.Settings().looping = false;
    ps.Settings().duration = 0.1f;
    ps.Settings().startLifetime = FloatRange::Constant(0.5f);
    ps.Settings().bursts = {{0.f, 12}};
    ps.Play();
    Frames(27); // 0.45 s
    EXPECT_EQ(ps.ParticleCount(), 12);
    // Emission ended at 0.1 s, but the system counts as playing while particles remain. It stops
    // by itself once the last one dies at 0.5 s.
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsEmitting()); // past its duration
    EXPECT_TRUE(ps.IsAlive());
    Frames(6); // 0.55 s
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_FALSE(ps.IsAlive());
    EXPECT_TRUE(ps.IsStopped());
}

TEST_F(ParticleSystemTest, MaxParticlesCapsEveryKindOfEmission) {
    auto& ps = Make();
    // The burst of 50 is cut to 20, and neither the rate nor a direct Emit may add more while the
    // pool is full.
    ps.Settings().maxParticles = 20;
    ps.Settings().startLifetime = FloatRange::Constant(10.f);
    ps.Settings().bursts = {{0.f, 50}};
    ps.Settings().rateOverTime = 100.f;
    ps.Play();
    Frames(30);
    EXPECT_EQ(ps.ParticleCount(), 20);
    ps.Emit(100);
    EXPECT_EQ(ps.ParticleCount(), 20);
}

TEST_F(ParticleSystemTest, UnscaledSystemsRunWhileTimeIsStopped) {
    auto& scaled = Make("scaled");
    auto& unscaled = Make("unscaled");
    for (ParticleSystem* ps : {&scaled, &unscaled}) {
        ps->Settings().rateOverTime = 60.f;
        ps->Settings().startLifetime = FloatRange::Constant(0.5f);
        ps->Play();
    }
    // Set after Play but before the first frame, so no time has yet passed on the scaled clock.
    unscaled.Settings().useUnscaledTime = true;
    scaled.Emit(5);
    Time::SetTimeScale(0.f);
    Frames(60);
    EXPECT_EQ(scaled.ParticleCount(), 5); // frozen: no emission, no ageing
    EXPECT_FLOAT_EQ(scaled.PlaybackTime(), 0.f);
    EXPECT_NEAR(unscaled.ParticleCount(), 30, 1); // 60 a second living half a second
    EXPECT_GT(unscaled.PlaybackTime(), 0.9f);
}

TEST_F(ParticleSystemTest, RateEmitsEvenlyAcrossFrames) {
    auto& ps = Make();
    // That is 0.75 particles a frame, so the fraction must carry over between frames. Rounding
    // down each frame would emit nothing, while carrying gives 120 * 0.75 = 90.
    ps.Settings().rateOverTime = 45.f;
    ps.Settings().startLifetime = FloatRange::Constant(100.f);
    ps.Play();
    Frames(120);
    EXPECT_NEAR(ps.ParticleCount(), 90, 1);
}

TEST_F(ParticleSystemTest, StopKeepsLiveParticlesUnlessToldToClear) {
    auto& ps = Make();
    ps.Settings().rateOverTime = 60.f;
    ps.Play();
    Frames(10);
    const int live = ps.ParticleCount();
    ASSERT_GT(live, 0);
    ps.Stop();
    EXPECT_FALSE(ps.IsPlaying());
    EXPECT_TRUE(ps.IsAlive());
    // Twenty frames in total is a third of a second, less than the one-second lifetime, so an
    // unchanged count means that nothing was emitted and nothing died.
    Frames(10);
    EXPECT_EQ(ps.ParticleCount(), live);
    ps.Stop(ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(ParticleSystemTest, EmissionSwitchedOffEmitsOnlyOnRequest) {
    auto& ps = Make();
    // This switch turns off both the rate and the bursts, but not direct Emit calls.
    ps.Settings().emissionEnabled = false;
    ps.Settings().rateOverTime = 100.f;
    ps.Settings().bursts = {{0.f, 10}};
    ps.Play();
    Frames(30);
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsAlive()); // still playing a looping cycle
    ps.Emit(5);
    EXPECT_EQ(ps.ParticleCount(), 5);
}

TEST_F(ParticleSystemTest, WorldParticlesStayBehindWhileLocalOnesFollow) {
    auto& world = Make("world");
    auto& local = Make("local");
    world.Settings().simulationSpace = ParticleSimulationSpace::World;
    for (ParticleSystem* ps : {&world, &local}) {
        ps->Settings().shape.type = ParticleShape::Point;
        // Emission has to come before the move: the particle is born at the origin, and only the
        // simulation space decides whether it follows.
        ps->Emit(1);
        ps->GetTransform().SetPosition({5.f, 0.f, 0.f});
    }
    auto worldPos = [](const ParticleSystem& ps) {
        // SimulationToWorld brings either space into world coordinates, so both systems can be
        // compared the same way.
        return glm::vec3(ps.SimulationToWorld() * glm::vec4(ps.Particles()[0].position, 1.f));
    };
    EXPECT_EQ(worldPos(world), glm::vec3(0.f));
    EXPECT_EQ(worldPos(local), glm::vec3(5.f, 0.f, 0.f));
}

TEST_F(ParticleSystemTest, GravityModifierPullsParticlesDown) {
    auto& ps = Make();
    ps.Settings().gravityModifier = 2.f;
    ps.Settings().simulationSpace = ParticleSimulationSpace::World;
    ps.Settings().shape.type = ParticleShape::Point;
    ps.Emit(1);
    Frames(30);
    // Twice 9.81 over half a second gives 9.81 downwards. The fall is about 0.5 * 19.62 * 0.25 =
    // 2.45 units, which clears the bound of -2 whichever way the steps are summed.
    EXPECT_NEAR(ps.Particles()[0].velocity.y, -9.81f, 1e-3f);
    EXPECT_LT(ps.Particles()[0].position.y, -2.f);
}

TEST_F(ParticleSystemTest, ShapesEmitInsideTheirVolumeAndAlongTheirDirections) {
    auto& ps = Make();
    auto& s = ps.Settings();
    s.startSpeed = FloatRange::Constant(1.f);
    s.maxParticles = 200;

    s.shape = {ParticleShape::Sphere, 2.f};
    ps.Emit(200);
    for (const Particle& p : ps.Particles()) {
        EXPECT_LE(glm::length(p.position), 2.f + 1e-4f);
        EXPECT_NEAR(glm::length(p.velocity), 1.f, 1e-4f);
    }

    // The cap is also 200, so without clearing, the next Emit would add nothing and the loop would
    // check the old shape's particles.
    ps.Clear();
    s.shape = {ParticleShape::Cone, 0.5f, 30.f};
    ps.Emit(200);
    for (const Particle& p : ps.Particles()) {
        EXPECT_NEAR(p.position.z, 0.f, 1e-6f);
        EXPECT_LE(glm::length(glm::vec2(p.position)), 0.5f + 1e-4f);
        // Speed is 1, so velocity.z is the cosine of the angle to the axis; 30 degrees or less
        // means at least 0.866.
        EXPECT_GE(p.velocity.z, std::cos(glm::radians(30.f)) - 1e-4f); // within the cone's angle
    }

    ps.Clear();
    s.shape.type = ParticleShape::Box;
    // Box sizes are full lengths, so positions reach half of them, 1, 2 and 3, to either side.
    s.shape.boxSize = {2.f, 4.f, 6.f};
    ps.Emit(200);
    for (const Particle& p : ps.Particles()) {
        EXPECT_TRUE(glm::all(glm::lessThanEqual(glm::abs(p.position), glm::vec3(1.f, 2.f, 3.f))));
        EXPECT_EQ(p.velocity, glm::vec3(0.f, 0.f, 1.f));
    }
}

TEST_F(ParticleSystemTest, ColourAndSizeFollowTheirLifetimeCurves) {
    auto& ps = Make();
    auto& s = ps.Settings();
    s.startLifetime = FloatRange::Constant(1.f);
    s.startSize = FloatRange::Constant(2.f);
    s.startColor = ColorRange::Constant(glm::vec4(1.f, 0.5f, 1.f, 1.f));
    s.colorOverLifetimeEnabled = true;
    s.colorOverLifetime = Gradient::TwoColors(glm::vec4(1.f), glm::vec4(0.f, 0.f, 0.f, 0.f));
    s.sizeOverLifetimeEnabled = true;
    s.sizeOverLifetime = Curve::Linear(0.f, 1.f, 1.f, 0.f);
    ps.Emit(1);
    // One step takes the particle to half its lifetime, where both curves give 0.5. They multiply
    // the start values: size 2 * 0.5 = 1, green 0.5 * 0.5 = 0.25 and alpha 1 * 0.5 = 0.5.
    Frames(1, 0.5f);
    const Particle& p = ps.Particles()[0];
    EXPECT_NEAR(p.size, 1.f, 1e-5f);
    EXPECT_NEAR(p.color.y, 0.25f, 1e-5f);
    EXPECT_NEAR(p.color.w, 0.5f, 1e-5f);
}

TEST_F(ParticleSystemTest, TheSameSeedEmitsTheSameParticles) {
    auto emitOnce = [this] {
        // Seeding comes before anything draws a number, so both runs see the same sequence. The
        // particles are returned as copies, independent of the system's own storage.
        Random::SetSeed(99);
        auto& ps = Make();
        ps.Settings().startSpeed = FloatRange::Between(1.f, 3.f);
        ps.Settings().startColor = ColorRange::Between(glm::vec4(0.f), glm::vec4(1.f));
        ps.Emit(3);
        return std::vector<Particle>(ps.Particles().begin(), ps.Particles().end());
    };
    const auto a = emitOnce();
    const auto b = emitOnce();
    ASSERT_EQ(a.size(), 3u);
    for (std::size_t i = 0; i < a.size(); ++i) {
        EXPECT_EQ(a[i].velocity, b[i].velocity);
        EXPECT_EQ(a[i].startColor, b[i].startColor);
    }
}

TEST_F(ParticleSystemTest, SteadyStateReusesThePool) {
    auto& ps = Make();
    ps.Settings().rateOverTime = 200.f;
    ps.Settings().startLifetime = FloatRange::Constant(0.2f);
    ps.Settings().maxParticles = 100;
    ps.Play();
    Frames(30);
    // Half a second is longer than the 0.2 s lifetime, so births and deaths already balance at
    // about 200 * 0.2 = 40 particles. From here on an unchanged address shows that the storage was
    // not reallocated.
    const Particle* pool = ps.Particles().data();
    Frames(120);
    EXPECT_EQ(ps.Particles().data(), pool);
}

TEST_F(ParticleSystemTest, ReenablingRestartsAPlayOnAwakeSystem) {
    auto& ps = Make();
    ps.Settings().startLifetime = FloatRange::Constant(10.f);
    ps.Play();
    ps.Emit(4);
    ps.GetGameObject().SetActive(false);
    Frames(5);
    ps.GetGameObject().SetActive(true);
    // The particles live ten seconds, so they were cleared by the restart and did not die of age.
    EXPECT_EQ(ps.ParticleCount(), 0);
    EXPECT_TRUE(ps.IsPlaying());

    // Without play on awake, enabling again must neither clear nor restart, so the two new
    // particles survive.
    ps.Settings().playOnAwake = false;
    ps.Emit(2);
    ps.SetEnabled(false);
    ps.SetEnabled(true);
    EXPECT_EQ(ps.ParticleCount(), 2); // kept as it was
}

/*
 * Checks what the player sees of the character: skin colours, pooled models, particles, trails,
 * animation, the break-apart effect and step sounds. Most tests build a RunRig, which supplies a
 * launched player with its skin settings, then fire the game's own signals and look at the
 * resulting renderers and animators. Signal handlers run within the Fire call, so many checks need
 * no step, while animator states and timed effects do. The last two tests need no player and put a
 * single component on an object in a bare headless game.
 */
#include "RunRig.h"

#include "frame/hub/Hub.h"
#include "gameplay/effects/DestroyEffect.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/input/InputController.h"
#include "gameplay/player/Character.h"
#include "gameplay/player/CharacterModel.h"
#include "gameplay/player/CustomTrail.h"
#include "gameplay/player/GodModeGate.h"
#include "gameplay/player/PlayPlayerSound.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/TrailColorAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioClips.h"
#include "platform/audio/AudioSystem.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "toolkit/pooling/GenericPooler.h"
#include "toolkit/pooling/PoolingExt.h"
#include "toolkit/render/ShaderConst.h"

#include <gtest/gtest.h>

#include <vector>

namespace stopgo::gameplay {
namespace {

using testing::RunRig;

glm::vec4 Vec(types::Color c) {
    return {c.r, c.g, c.b, c.a};
}

// Takes the model's first renderer as its body, so the model must have at least one.
platform::Renderer* BodyOf(CharacterModel& model) {
    return model.Renderers().front();
}

TEST(CharacterViewTest, OnlyTheDefaultSkinIsTintedWhileTrailsAndEffectsAlwaysTakeTheColours) {
    RunRig rig;
    const glm::vec4 colour = Vec(rig.skins.colors.DefaultColor);
    CharacterModel* model = rig.character->Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(BodyOf(*model)->EffectiveColor(), colour);

    // The skin itself stays the same; changing the default id is what makes it a non-default skin.
    // The colours change as well, so that a trail keeping its old tint would be caught.
    rig.skins.defaultId = "someone_else";
    rig.skins.colors = types::Colors({0.9f, 0.1f, 0.1f, 1.f}, {1.f, 0.5f, 0.5f, 1.f});
    std::vector<types::Colors> announced;
    auto watch = Character::ColorChanged.Subscribe([&](const types::Colors& c) { announced.push_back(c); });
    frame::Data::Hub::CharacterChanged.Fire(rig.skins.skin);
    rig.Step();
    // Fetched again, since the change of character may have put another model in place.
    model = rig.character->Model();
    EXPECT_EQ(BodyOf(*model)->EffectiveColor(), glm::vec4(1.f, 0.f, 0.f, 1.f)); // the template's own
    const glm::vec4 now = Vec(rig.skins.colors.DefaultColor);
    const auto* line = rig.character->CustomTrail()->Line();
    // The trail's colour is set through the property block, not on the material.
    EXPECT_EQ(line->PropertyBlock().GetColor(toolkit::ShaderConst::Color), now);
    // One change of character announces its colours once; a repeat would make listeners work
    // twice.
    ASSERT_EQ(announced.size(), 1u);
    EXPECT_EQ(announced[0], rig.skins.colors);
    EXPECT_EQ(rig.character->SpeedParticles()->Settings().startColor.min, now);
}

TEST(CharacterViewTest, ReloadingTheLevelReattachesTheSameModelFromThePool) {
    RunRig rig;
    CharacterModel* first = rig.character->Model();
    for (int i = 0; i < 3; ++i) {
        frame::Data::Hub::LevelLoaded.Fire(i, types::LevelData{});
    }
    EXPECT_EQ(rig.character->Model(), first);
    toolkit::GenericPool* pool = toolkit::PoolingExt::GenericPooler()->FindPool(RunRig::kSkinTemplate);
    ASSERT_NE(pool, nullptr);
    // One model in use and none spare after three loads: the old one is neither left behind in use
    // nor joined by a second copy.
    EXPECT_EQ(pool->InUseElementsCount(), 1u);
    EXPECT_EQ(pool->AvailableElementsCount(), 0u);
    EXPECT_TRUE(first->GetGameObject().ActiveInHierarchy());
}

TEST(CharacterViewTest, ADecommissionedModelComesBackWithItsTemplateLooks) {
    RunRig rig;
    CharacterModel* model = rig.character->Model();
    auto locked = platform::Material::Create("Locked", glm::vec4(0.2f));
    // Three changes a used model may carry: another material, switched-off extras and, from the
    // rig, a tint. The checks below expect each to be undone.
    model->OverrideMaterial(locked);
    model->DisableAux();
    model->Decommission();
    rig.Step();
    auto* again = toolkit::PoolingExt::Pool<CharacterModel>(RunRig::kSkinTemplate);
    // The pool has to hand back the very same model; a fresh copy would have its template looks
    // anyway and prove nothing.
    ASSERT_EQ(again, model);
    rig.Step();
    EXPECT_EQ(BodyOf(*again)->GetMaterial()->Name(), "Body");
    // The tint lives in the property block, so with the block gone the body shows the template's
    // red again.
    EXPECT_FALSE(BodyOf(*again)->HasPropertyBlock());
    EXPECT_EQ(BodyOf(*again)->EffectiveColor(), glm::vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_TRUE(again->Animators().front()->Enabled());
}

TEST(CharacterViewTest, SpeedParticlesPlayWhileFastStopWhenSlowAndStayHiddenInGodMode) {
    RunRig rig;
    platform::ParticleSystem* ps = rig.character->SpeedParticles();
    PlayerController::SpeedChanged.Fire(10.f);
    EXPECT_TRUE(ps->IsPlaying());
    EXPECT_TRUE(ps->GetGameObject().ActiveSelf());
    PlayerController::SpeedChanged.Fire(0.4f);
    // Asks about emission, not playing, so particles already in the air do not matter here.
    EXPECT_FALSE(ps->IsEmitting());

    GodModeGate::SetActive(true);
    EXPECT_FALSE(ps->GetGameObject().ActiveSelf());
    // A high speed would normally start the particles, so this shows that a speed signal cannot
    // bring them back during god mode.
    PlayerController::SpeedChanged.Fire(150.f);
    EXPECT_FALSE(ps->GetGameObject().ActiveSelf());
    GodModeGate::SetActive(false);
    // They are expected back with the next speed signal, not at the moment god mode ends.
    PlayerController::SpeedChanged.Fire(100.f);
    EXPECT_TRUE(ps->GetGameObject().ActiveSelf());
}

TEST(CharacterViewTest, TheBackingTrailEmitsExactlyWhileGodModeIsOff) {
    RunRig rig;
    auto* backing = rig.player->GetGameObject()
                        .GetTransform()
                        .Find("BackingTrail")
                        ->GetGameObject()
                        .GetComponent<platform::TrailRenderer>();
    EXPECT_TRUE(backing->Emitting()); // launched
    // No step follows, so the trail has to react within the call itself.
    GodModeGate::SetActive(true);
    EXPECT_FALSE(backing->Emitting());
    GodModeGate::SetActive(false);
    EXPECT_TRUE(backing->Emitting());
}

TEST(CharacterViewTest, TheModelRunsWhileAFingerIsDownAndFlourishesAtTheFinish) {
    RunRig rig;
    platform::Animator* animator = rig.character->Model()->Animators().front();
    EXPECT_TRUE(animator->GetBool(CharacterModel::Idle()));
    // The idle flag is the opposite of the finger being down, and it changes with the signal,
    // before the animator advances.
    InputController::PointerDown.Fire();
    EXPECT_FALSE(animator->GetBool(CharacterModel::Idle()));
    InputController::PointerUp.Fire();
    EXPECT_TRUE(animator->GetBool(CharacterModel::Idle()));
    rig.states->SetState(types::GameStateType::Finish);
    // Unlike the flag, the animator's current state needs a frame to change.
    rig.Step();
    EXPECT_TRUE(animator->GetCurrentStateInfo().IsName("Finish"));
}

TEST(CharacterViewTest, AHitHidesTheModelForTheBreakApartAndShowsItAgainAfterwards) {
    RunRig rig;
    auto* effect = rig.player->GetGameObject()
                       .GetTransform()
                       .Find("DestroyEffect")
                       ->GetGameObject()
                       .GetComponent<DestroyEffect>();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->PieceCount(), 8u);
    effect->Launch();
    EXPECT_TRUE(effect->Root()->ActiveSelf());
    // Asked through the hierarchy, so it holds whether the model itself or a parent of it was
    // switched off.
    EXPECT_FALSE(rig.character->Model()->GetGameObject().ActiveInHierarchy());
    // After 30 frames, half a second, the effect must still run; after 130 frames in total it must
    // have ended and given the model back.
    rig.Step(30);
    EXPECT_TRUE(effect->IsPlaying());
    rig.Step(100);
    EXPECT_FALSE(effect->IsPlaying());
    EXPECT_FALSE(effect->Root()->ActiveSelf());
    EXPECT_TRUE(rig.character->Model()->GetGameObject().ActiveInHierarchy());
}

TEST(TrailColorAnimationTest, ACycleLastsOneOverTheSpeedSquared) {
    test::HeadlessGame game;
    auto& object = platform::GameObject::Create("Trail");
    auto& trail = object.AddComponent<platform::TrailRenderer>();
    // Kept inactive while the fields are filled in, so the animation is first enabled with its
    // trail, speed and gradient set.
    object.SetActive(false);
    auto& animation = object.AddComponent<TrailColorAnimation>();
    animation.TrailRenderer = &trail;
    animation.AnimationSpeed = 2.f;
    animation.AnimationGradient = platform::Gradient::TwoColors(glm::vec4(0.f), glm::vec4(1.f));
    animation.HasGradient = true;
    object.SetActive(true);
    std::vector<int> wraps;
    float previous = 0.f;
    for (int frame = 1; frame <= 60; ++frame) {
        game.Step();
        // The counter grows until it wraps, so a smaller value than on the previous frame marks
        // the end of a cycle.
        if (animation.Counter() < previous) {
            wraps.push_back(frame);
        }
        previous = animation.Counter();
    }
    // 0.25 s is 15 frames; the counter goes back to 0 on the frame it passes its period.
    ASSERT_GE(wraps.size(), 3u);
    // Speed 2 gives 1 / (2 * 2) = 0.25 s. The gaps between wraps are measured, not the first wrap,
    // and may be off by one because summed frame times can fall on either side of the period.
    EXPECT_NEAR(wraps[1] - wraps[0], 15, 1);
    EXPECT_NEAR(wraps[2] - wraps[1], 15, 1);
}

TEST(PlayPlayerSoundTest, EventsPlayTheirClipAndIndicesBeyondEitherListAreIgnored) {
    test::HeadlessGame game;
    for (const char* clip : {"step_a", "step_b", "step_c"}) {
        platform::AudioClips::Add(platform::AudioClip(clip, 1, std::vector<float>(441, 0.1f)));
    }
    auto& object = platform::GameObject::Create("Model");
    auto& sound = object.AddComponent<PlayPlayerSound>();
    sound.myClips = {"step_a", "step_b", "step_c"};
    // Index 1 has both a clip and a volume. Index 2 has a clip but no volume, and 16 and -1 lie
    // outside both lists, so of the four calls just one may sound.
    sound.myVolume = {0.5f, 0.25f}; // one short of the clips
    sound.PlaySound(1);
    sound.PlaySound(2);
    sound.PlaySound(16);
    sound.PlaySound(-1);
    const auto voices = platform::AudioSystem::Voices();
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].clip->Name(), "step_b");
    EXPECT_FLOAT_EQ(voices[0].volume, 0.25f);
    EXPECT_EQ(voices[0].position, sound.camPos);
    // Index 0 is a valid entry, so the voice count staying at 1 is due to the component being
    // disabled.
    sound.SetEnabled(false);
    sound.PlaySound(0);
    EXPECT_EQ(platform::AudioSystem::Voices().size(), 1u);
    // The number in the event name counts from 1 and the index from 0, up to 16 and 15. A higher
    // number or another name gives -1, which PlaySound ignores.
    EXPECT_EQ(PlayPlayerSound::EntryIndex("playAudio01"), 0);
    EXPECT_EQ(PlayPlayerSound::EntryIndex("playAudio16"), 15);
    EXPECT_EQ(PlayPlayerSound::EntryIndex("playAudio17"), -1);
    EXPECT_EQ(PlayPlayerSound::EntryIndex("footstep"), -1);
}

} // namespace
} // namespace stopgo::gameplay

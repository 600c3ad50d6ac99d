/*
 * Checks the tweens that drive a transform's position, rotation and scale, and how tweens behave
 * when the object they belong to is destroyed. The tests start tweens on the fixture's object,
 * move time on by hand and compare local or world values. Rotations are mostly compared by where
 * an axis points, since different angles and quaternions can stand for one orientation. A
 * destroyed target is noticed on the tick after the destruction, so those tests step once before
 * they look.
 */
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"

#include "TweenTestSupport.h"

#include <gtest/gtest.h>

#include <glm/geometric.hpp>

namespace stopgo::platform {
namespace {

using tweentest::Advance;
using tweentest::Step;

// Compares by the length of the difference, not axis by axis, and prints the actual vector when it
// fails.
void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance = 1e-4f) {
    EXPECT_LT(glm::distance(actual, expected), tolerance) << actual.x << ", " << actual.y << ", " << actual.z;
}

class TransformTweenFixture : public testing::Test {
protected:
    // Must be declared before transform, whose initialiser uses it.
    GameObject& object = GameObject::Create("Tweened");
    Transform& transform = object.GetTransform();

    // Where local +Z points within the parent's space; a yaw of 90 degrees turns it to +X.
    glm::vec3 Forward() const { return transform.LocalRotation() * glm::vec3(0, 0, 1); }
};

TEST_F(TransformTweenFixture, MovesInWorldOrLocalSpaceAndScales) {
    GameObject& parent = GameObject::Create("Parent");
    parent.GetTransform().SetPosition({10, 0, 0});
    transform.SetParent(&parent.GetTransform(), false);

    Tweens::LocalMove(transform, {1, 2, 3}, 0.5f);
    Advance(0.5f);
    ExpectNear(transform.LocalPosition(), {1, 2, 3});
    // Move works in world space: with the parent at x = 10, reaching the world origin leaves the
    // local position at (-10, 0, 0), which is where the next tween starts.
    Tweens::Move(transform, {0, 0, 0}, 0.5f);
    Advance(0.5f);
    ExpectNear(transform.Position(), {0, 0, 0});
    // Runs side by side with the scale below. It drives y alone, so x must still be -10 at the
    // end.
    Tweens::LocalMoveY(transform, 5.f, 0.5f);
    Tweens::Scale(transform, 2.f, 0.5f);
    Advance(0.5f);
    ExpectNear(transform.LocalPosition(), {-10, 5, 0});
    ExpectNear(transform.LocalScale(), {2, 2, 2});
}

TEST_F(TransformTweenFixture, RelativeFullTurnReallyTurnsAFullCircle) {
    // A turn of 360 degrees ends on the orientation it began with, so blending between the two
    // orientations would not move at all. These modes go through the angle, and the quarter points
    // show the object really passing 90, 180 and 270.
    for (RotateMode mode : {RotateMode::LocalAxisAdd, RotateMode::Beyond360}) {
        SCOPED_TRACE(static_cast<int>(mode));
        transform.SetLocalRotation(glm::quat(1, 0, 0, 0));
        Tween t =
            Tweens::LocalRotate(transform, {0, 360, 0}, 1.f, mode).SetRelative().SetEase(EaseType::Linear);
        Advance(0.25f);
        ExpectNear(Forward(), {1, 0, 0});
        Advance(0.25f);
        ExpectNear(Forward(), {0, 0, -1}); // half way: facing backwards
        Advance(0.25f);
        ExpectNear(Forward(), {-1, 0, 0});
        Advance(0.25f);
        ExpectNear(Forward(), {0, 0, 1});
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TransformTweenFixture, EndlessSpinLoopsSeamlessly) {
    Tweens::LocalRotate(transform, {0, 0, 360}, 1.f, RotateMode::LocalAxisAdd)
        .SetEase(EaseType::Linear)
        .SetLoops(-1);
    // Three whole turns and a half: after the half turn about Z, local +X points to -X. A jump or
    // a lost tick where loops meet would show as a wrong angle.
    Advance(3.5f);
    ExpectNear(transform.LocalRotation() * glm::vec3(1, 0, 0), {-1, 0, 0});
}

TEST_F(TransformTweenFixture, AbsoluteRotationTakesTheShortWayRound) {
    transform.SetLocalEulerAngles({0, 350, 0});
    // From 350 to 10 is 20 degrees through yaw 0. Both ends are 10 degrees off forward, where z is
    // cos 10 = 0.985, so z stays above 0.98; the long way would pass yaw 180, where z is -1.
    Tweens::LocalRotate(transform, {0, 10, 0}, 1.f).SetEase(EaseType::Linear);
    for (int i = 0; i < 8; ++i) {
        Step(0.125f);
        EXPECT_GT(Forward().z, 0.98f); // within 20 degrees of forward all the way
        // After the fourth step of 0.125 s, so at 0.5 s.
        if (i == 3) {
            ExpectNear(Forward(), {0, 0, 1}); // half way is yaw 0
        }
    }
    EXPECT_NEAR(transform.LocalEulerAngles().y, 10.f, 1e-3f);
}

TEST_F(TransformTweenFixture, DestroyedTargetEndsSilently) {
    int callbacks = 0;
    Tween t =
        Tweens::Move(transform, {5, 0, 0}, 1.f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    Advance(0.25f);
    // Neither OnComplete nor OnKill may run for a destroyed target. The test does not touch object
    // or transform after this.
    SceneManager::DestroyImmediate(&object);
    Step(0.125f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_EQ(TweenManager::ActiveCount(), 0u);
}

TEST_F(TransformTweenFixture, DestroyedTargetInsideASequenceIsSkippedAndTheRestPlays) {
    GameObject& other = GameObject::Create("Other");
    float x = 0.f;
    Sequence seq = Tweens::CreateSequence();
    // The joined tween belongs to no object and lasts 1 s, longer than the move. Losing the move
    // must neither end the sequence nor hold up x.
    seq.Append(Tweens::Move(other.GetTransform(), {1, 0, 0}, 0.5f))
        .Join(Tweens::To([&] { return x; }, [&](float v) { x = v; }, 1.f, 1.f));
    Step(0.125f);
    SceneManager::DestroyImmediate(&other);
    Advance(1.f);
    EXPECT_EQ(x, 1.f);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TransformTweenFixture, KillByTarget) {
    GameObject& other = GameObject::Create("Other");
    int completed = 0;
    Tweens::Move(transform, {1, 0, 0}, 1.f);
    Tweens::Scale(transform, 3.f, 1.f).OnComplete([&] { ++completed; });
    Tween untouched = Tweens::Move(other.GetTransform(), {1, 0, 0}, 1.f);
    // Serves as an id by its address alone; its value is not used.
    int owner = 0;
    Tween byId = Tweens::Value(0.f, 1.f, 1.f, [](float) {}).SetId(&owner);
    Advance(0.25f);

    EXPECT_TRUE(Tweens::IsTweening(transform.Id()));
    // Returns how many tweens it ended, here the move and the scale. With true they land on their
    // end values and OnComplete runs, while the tween on the other object is left alone.
    EXPECT_EQ(Tweens::Kill(&transform, true), 2);
    EXPECT_EQ(completed, 1);
    ExpectNear(transform.LocalScale(), {3, 3, 3});
    EXPECT_FALSE(Tweens::IsTweening(transform.Id()));
    EXPECT_TRUE(untouched.IsActive());

    EXPECT_EQ(Tweens::Kill(Ref<Transform>(other.GetTransform())), 1);
    EXPECT_EQ(Tweens::Kill(&owner), 1);
    EXPECT_FALSE(byId.IsActive());
    // The tween with this id has already ended, so there is nothing left to count.
    EXPECT_EQ(Tweens::Kill(&owner), 0);
}

TEST_F(TransformTweenFixture, TweenOfAnyValueCanFollowAnObjectsLifetime) {
    GameObject& image = GameObject::Create("Image");
    glm::vec4 colour(1, 0, 0, 1);
    // A tween on a plain value has no object of its own; SetTarget gives it one, so that it ends
    // when the image is destroyed. Alpha goes from 1 to 0 and stands at 0.25 after 0.75 s.
    Tween fade = Tweens::Fade([&] { return colour; }, [&](glm::vec4 c) { colour = c; }, 0.f, 1.f)
                     .SetEase(EaseType::Linear)
                     .SetTarget(image);
    Advance(0.5f);
    colour.x = 0.f; // the rgb may change during a fade; only the alpha is driven
    Advance(0.25f);
    EXPECT_FLOAT_EQ(colour.w, 0.25f);
    EXPECT_EQ(colour.x, 0.f);
    SceneManager::DestroyImmediate(&image);
    // Must not write again: alpha stays where the last tick before the destruction left it.
    Step(0.125f);
    EXPECT_FALSE(fade.IsActive());
    EXPECT_FLOAT_EQ(colour.w, 0.25f);
}

TEST_F(TransformTweenFixture, RotationSequenceLoopsBackToTheOrientationItStartedFrom) {
    // Wait, turn to 90, wait, turn to 180; every loop starts again from the first orientation.
    Sequence seq = Tweens::CreateSequence();
    // One loop lasts 4 s, with the turns at 1 to 2 and 3 to 4, so the checks at 1.5 and 3.5 fall
    // half way through each.
    seq.AppendInterval(1.f)
        .Append(Tweens::LocalRotate(transform, {0, 90, 0}, 1.f).SetEase(EaseType::Linear))
        .AppendInterval(1.f)
        .Append(Tweens::LocalRotate(transform, {0, 180, 0}, 1.f).SetEase(EaseType::Linear))
        .SetLoops(-1);
    Advance(1.5f);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 45.f, 1e-3f);
    Advance(2.f);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 135.f, 1e-3f); // the second turn starts where the first ended
    // At 4.5 s the second loop is in its opening wait and no turn is running, yet the orientation
    // must already be back at the start rather than left at 180.
    Advance(1.f);
    ExpectNear(Forward(), {0, 0, 1});
    Advance(1.f);
    EXPECT_NEAR(transform.LocalEulerAngles().y, 45.f, 1e-3f);
    EXPECT_TRUE(seq.IsActive());
}

TEST_F(TransformTweenFixture, FromStartsAtTheGivenValueAtOnce) {
    // From with a value starts there and goes to the given end. From without one, below, swaps the
    // ends: it starts at 90 degrees and returns to the current orientation. Both write their start
    // at once, before a tick.
    Tweens::Scale(transform, 1.f, 1.f).From(0.f);
    ExpectNear(transform.LocalScale(), {0, 0, 0});
    Tweens::LocalRotate(transform, {0, 90, 0}, 1.f).From();
    ExpectNear(Forward(), {1, 0, 0});
    Advance(1.f);
    ExpectNear(transform.LocalScale(), {1, 1, 1});
    ExpectNear(Forward(), {0, 0, 1});
}

TEST_F(TransformTweenFixture, PausedTweenOfADestroyedTargetEndsToo) {
    Tween t = Tweens::Scale(transform, 2.f, 1.f);
    // A paused tween does not move on, but its target must still be checked, or it would stay in
    // the manager for good.
    t.Pause();
    SceneManager::DestroyImmediate(&object);
    Step(0.125f);
    EXPECT_FALSE(t.IsActive());
}

} // namespace
} // namespace stopgo::platform

/*
 * Exercises a camera against the transform it sits on: points go out to the screen and back, and
 * the near and far planes go through the matrix. These parameterised tests run once per pose, and
 * the plain tests after them cover screen size, main camera choice, lens limits and the culling
 * mask. Screen size and the main camera are static and so shared by all cameras. The tests that
 * expect no main camera, or a 540 by 960 screen, need that state back at its defaults when they
 * start.
 */
#include "platform/render/Camera.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {
// The name becomes the test's suffix, so it has to be unique and alphanumeric. Angles are in
// degrees.
struct Pose {
    const char* name;
    glm::vec3 position;
    glm::vec3 euler;
    bool orthographic;
};

class CameraProjectionTest : public testing::TestWithParam<Pose> {
protected:
    Camera& Make() {
        auto& go = GameObject::Create("camera");
        go.GetTransform().SetPosition(GetParam().position);
        go.GetTransform().SetEulerAngles(GetParam().euler);
        auto& camera = go.AddComponent<Camera>();
        camera.SetOrthographic(GetParam().orthographic);
        camera.SetFieldOfView(50.f);
        return camera;
    }
};

// Removes the part of the offset that runs along the ray and measures what is left, which holds
// only for a unit direction. It treats the ray as an endless line, so a point behind the origin
// can also score zero; the caller checks the sign separately.
float DistanceToRay(const Ray& ray, glm::vec3 p) {
    const glm::vec3 d = p - ray.origin;
    return glm::length(d - ray.direction * glm::dot(d, ray.direction));
}
} // namespace

TEST_P(CameraProjectionTest, ScreenPointsRoundTripToTheWorldPoint) {
    Camera& camera = Make();
    const Transform& t = camera.GetTransform();
    for (glm::vec3 local :
         {glm::vec3(0.f, 0.f, 10.f), glm::vec3(3.f, -2.f, 25.f), glm::vec3(-1.f, 4.f, 7.5f)}) {
        // Rotation and translation only, so local.z is the depth along the camera's forward axis,
        // the same number that screen.z must report.
        const glm::vec3 world = t.Position() + t.Rotation() * local;
        const glm::vec3 screen = camera.WorldToScreenPoint(world);
        EXPECT_NEAR(screen.z, local.z, 1e-3f);

        // Depth is dropped here: the ray has to pass through the world point from the pixel
        // position alone, while ScreenToWorldPoint below needs screen.z to pick the one point on
        // it.
        const Ray ray = camera.ScreenPointToRay({screen.x, screen.y});
        EXPECT_NEAR(glm::length(ray.direction), 1.f, 1e-5f);
        EXPECT_LT(DistanceToRay(ray, world), 1e-3f);
        EXPECT_GT(glm::dot(world - ray.origin, ray.direction), 0.f); // in front, not behind

        const glm::vec3 back = camera.ScreenToWorldPoint(screen);
        EXPECT_LT(glm::length(back - world), 1e-3f);
    }
}

TEST_P(CameraProjectionTest, ProjectionMapsNearAndFarToOpenGlDepth) {
    Camera& camera = Make();
    const Transform& t = camera.GetTransform();
    const glm::mat4 vp = camera.ViewProjectionMatrix();
    // Takes a point straight ahead at the given depth and does the perspective divide by hand. The
    // positive w check comes first because a point behind the eye would divide into a mirrored
    // result.
    auto ndc = [&](float depth) {
        const glm::vec4 clip = vp * glm::vec4(t.Position() + t.Forward() * depth, 1.f);
        EXPECT_GT(clip.w, 0.f);
        return glm::vec3(clip) / clip.w;
    };
    EXPECT_NEAR(ndc(camera.NearClip()).z, -1.f, 1e-4f);
    EXPECT_NEAR(ndc(camera.FarClip()).z, 1.f, 1e-3f);
    EXPECT_NEAR(ndc(40.f).x, 0.f, 1e-4f);
    // The camera's right is +x on screen, its up +y.
    const glm::vec4 right = vp * glm::vec4(t.Position() + t.Forward() * 10.f + t.Right(), 1.f);
    const glm::vec4 up = vp * glm::vec4(t.Position() + t.Forward() * 10.f + t.Up(), 1.f);
    EXPECT_GT(right.x / right.w, 0.f);
    EXPECT_GT(up.y / up.w, 0.f);
}

INSTANTIATE_TEST_SUITE_P(Poses, CameraProjectionTest,
                         testing::Values(Pose{"Identity", {0.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, false},
                                         Pose{"Tilted", {5.f, 12.f, -30.f}, {35.f, 200.f, 10.f}, false},
                                         Pose{"Orthographic", {1.f, 50.f, 2.f}, {90.f, 0.f, 0.f}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Camera, ScreenCentreLooksStraightAheadAndUsesTheScreenSize) {
    Camera::SetScreenSize(1000, 2000);
    auto& camera = GameObject::Create("cam").AddComponent<Camera>();
    // Width over height, 1000 / 2000. A point on the forward axis then lands in the middle of
    // those pixels, at (500, 1000).
    EXPECT_FLOAT_EQ(camera.Aspect(), 0.5f);
    const glm::vec3 s = camera.WorldToScreenPoint({0.f, 0.f, 10.f});
    EXPECT_NEAR(s.x, 500.f, 1e-3f);
    EXPECT_NEAR(s.y, 1000.f, 1e-3f);
    // The top edge is half the vertical field of view up.
    const glm::vec3 top = camera.WorldToScreenPoint({0.f, 10.f * std::tan(glm::radians(30.f)), 10.f});
    // The default field of view is 60 degrees, so the edge is 30 degrees up: about 5.77 units at
    // depth 10. It maps to y = 2000, which shows that screen y grows upwards from the bottom.
    EXPECT_NEAR(top.y, 2000.f, 1e-2f);

    // The viewport now covers pixels 500 to 1000, so the centre moves to 750. Viewport coordinates
    // are relative to that rectangle and stay at 0.5.
    camera.SetViewport({0.5f, 0.f, 0.5f, 1.f}); // right half
    EXPECT_NEAR(camera.WorldToScreenPoint({0.f, 0.f, 10.f}).x, 750.f, 1e-3f);
    EXPECT_NEAR(camera.WorldToViewportPoint({0.f, 0.f, 10.f}).x, 0.5f, 1e-5f);
}

TEST(Camera, MainPrefersTheTaggedThenTheDeepestEnabledCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    auto& low = GameObject::Create("low").AddComponent<Camera>();
    auto& high = GameObject::Create("high").AddComponent<Camera>();
    high.SetDepth(5.f);
    EXPECT_EQ(Camera::Main(), &high);

    auto& tagged = GameObject::Create("main").AddComponent<Camera>();
    tagged.GetGameObject().SetTag("MainCamera");
    // A depth below high's 5 shows that the tag decides before depth is compared.
    tagged.SetDepth(-1.f);
    EXPECT_EQ(Camera::Main(), &tagged);

    tagged.SetEnabled(false);
    EXPECT_EQ(Camera::Main(), &high);
    // Deactivating the object must rule a camera out just as disabling the component did above.
    high.GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), &low);
}

TEST(Camera, RejectsBadLensValuesWithAnError) {
    std::vector<std::string> errors;
    // The sink holds a reference to the local vector, so it has to be replaced before the vector
    // goes out of scope.
    Log::SetSink([&](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error) {
            errors.emplace_back(line);
        }
    });
    auto& camera = GameObject::Create("cam").AddComponent<Camera>();
    // Each of these four calls must log one error and leave the old value in place: a zero angle,
    // a near plane beyond the far one, a negative size and a zero width.
    camera.SetFieldOfView(0.f);
    camera.SetClipPlanes(10.f, 1.f);
    camera.SetOrthographicSize(-2.f);
    Camera::SetScreenSize(0, 100);
    Log::SetSink({});
    EXPECT_EQ(errors.size(), 4u);
    EXPECT_EQ(camera.FieldOfView(), 60.f);
    EXPECT_EQ(camera.NearClip(), 0.3f);
    EXPECT_EQ(camera.OrthographicSize(), 5.f);
    EXPECT_EQ(Camera::ScreenSize(), glm::ivec2(540, 960));
}

TEST(Camera, CullingMaskSelectsLayers) {
    auto& camera = GameObject::Create("cam").AddComponent<Camera>();
    // Bit n stands for layer n, so only layer 3 is seen. Layer 40 lies past a 32-bit mask and must
    // answer false.
    camera.SetCullingMask(1u << 3);
    EXPECT_TRUE(camera.SeesLayer(3));
    EXPECT_FALSE(camera.SeesLayer(0));
    EXPECT_FALSE(camera.SeesLayer(40));
}

/*
 * Builds a fixed demonstration scene in code: camera and light, road, sample shapes, a crowd of
 * trees, coins and clouds, then effects and texts. Install registers Build under the scene's name
 * and also runs it at once, and Build calls the section builders in turn. Pieces that move carry a
 * Motion component, whose function works out the pose from the scene time instead of adding up
 * steps. Scattered pieces take their offsets from Hash01, and the road, trees and coins share
 * RoadX, so a change to the curve moves them together.
 */
#include "app/scenes/RenderTestScene.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Transform.h"
#include "platform/spline/Spline.h"
#include "platform/spline/SplineMeshExtruder.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace stopgo::app {

namespace {

using namespace platform;

// Moves its object from the scene time each frame (time-based, so fixed steps replay exactly).
class Motion final : public Component {
public:
    // Gets the object's transform and the seconds since the start. It is empty until Animate sets
    // it, which is why Update tests it first.
    std::function<void(Transform&, double)> step;

protected:
    void Update() override {
        if (step) {
            step(GetTransform(), Time::TimeSinceStart());
        }
    }
};

// Layout noise from an index: the same numbers every run, whatever the game's seed.
float Hash01(std::uint32_t i, std::uint32_t salt) {
    // The salt gives one index several unrelated numbers, so a tree can draw its x, z, size and
    // turn from the same n. The multiplications are meant to wrap, which unsigned arithmetic
    // allows.
    std::uint32_t h = i * 0x9E3779B1u ^ (salt + 0x7F4A7C15u) * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    // Keeps 24 bits, which a float holds exactly, and divides by 2^24, so the result runs from 0
    // up to but never reaching 1.
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0x1000000);
}

glm::vec4 Rgb(float r, float g, float b, float a = 1.f) {
    return {r, g, b, a};
}

// The road's centre x at a distance z ahead: a gentle S that keeps the near part straight.
float RoadX(float z) {
    // Up to z = 10 the max gives 0 and the road is straight. Beyond that it swings 4 to each side:
    // x peaks at 4 near z = 44.6, where the sine's argument is pi/2, and crosses 0 again near z =
    // 79.1.
    return 4.f * std::sin(std::max(z - 10.f, 0.f) / 22.f);
}

// A lit material with its highlight strength.
std::shared_ptr<Material> Lit(const std::string& name, glm::vec4 color, float gloss = 0.2f) {
    // The material comes back still open to change, so callers add textures, blending or emission
    // before or after handing it to a renderer.
    auto m = Material::Create(name, color);
    m->SetFloat("_Glossiness", gloss);
    return m;
}

// A coarse sphere (diameter 1) for the crowd: far tree crowns and clouds need no more, and a level's
// scenery is low-poly like this. Clockwise seen from outside, as engine meshes are.
std::shared_ptr<const Mesh> LowPolySphere() {
    constexpr int kSegments = 10;
    constexpr int kRings = 7;
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Low-poly sphere";
    // Rings run from the top pole (i = 0) to the bottom one. Both loops include their last value,
    // so column 10 repeats column 0's place with u = 1 instead of 0; without that the texture
    // would run backwards across the last segment. That makes 8 x 11 = 88 vertices.
    for (int i = 0; i <= kRings; ++i) {
        const float theta = glm::pi<float>() * static_cast<float>(i) / kRings;
        for (int j = 0; j <= kSegments; ++j) {
            const float phi = glm::two_pi<float>() * static_cast<float>(j) / kSegments;
            const glm::vec3 n(std::sin(theta) * std::cos(phi), std::cos(theta),
                              std::sin(theta) * std::sin(phi));
            mesh->positions.push_back(n * 0.5f);
            mesh->normals.push_back(n);
            mesh->uvs.emplace_back(static_cast<float>(j) / kSegments, 1.f - static_cast<float>(i) / kRings);
        }
    }
    for (std::uint32_t i = 0; i < kRings; ++i) {
        for (std::uint32_t j = 0; j < kSegments; ++j) {
            // A ring holds kSegments + 1 vertices, so the one below a is 11 further on. For i = 0,
            // j = 0 the quad is a = 0, b = 1, c = 12, d = 11. At the poles two corners meet, so
            // one of the quad's two triangles has practically no area.
            const std::uint32_t a = i * (kSegments + 1) + j;
            const std::uint32_t b = a + 1;
            const std::uint32_t c = b + kSegments + 1;
            const std::uint32_t d = a + kSegments + 1;
            mesh->indices.insert(mesh->indices.end(), {a, b, c, a, c, d});
        }
    }
    return mesh;
}

// A coarse cylinder (height 2, radius 0.5, as the primitive) for trunks and coins.
std::shared_ptr<const Mesh> LowPolyCylinder(int sides) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Low-poly cylinder";
    auto rim = [sides](int j) {
        const float phi = glm::two_pi<float>() * static_cast<float>(j) / static_cast<float>(sides);
        return glm::vec3(std::cos(phi), 0.f, std::sin(phi));
    };
    // Adds to the three arrays together, which keeps them the same length, and returns the new
    // vertex's index for the triangles.
    auto vertex = [&](glm::vec3 p, glm::vec3 n, glm::vec2 uv) {
        mesh->positions.push_back(p);
        mesh->normals.push_back(n);
        mesh->uvs.push_back(uv);
        return static_cast<std::uint32_t>(mesh->positions.size() - 1);
    };
    // Nothing is shared between neighbouring sides: each adds 4 wall vertices and 3 for each cap,
    // so 7 sides give 70 vertices and 84 indices. The wall still shades as round, because both
    // copies of an edge carry the same radial normal.
    for (int j = 0; j < sides; ++j) {
        const glm::vec3 r0 = rim(j);
        const glm::vec3 r1 = rim(j + 1);
        const float u0 = static_cast<float>(j) / static_cast<float>(sides);
        const float u1 = static_cast<float>(j + 1) / static_cast<float>(sides);
        const std::uint32_t a = vertex(r0 * 0.5f + glm::vec3(0.f, 1.f, 0.f), r0, {u0, 1.f});
        const std::uint32_t b = vertex(r1 * 0.5f + glm::vec3(0.f, 1.f, 0.f), r1, {u1, 1.f});
        const std::uint32_t c = vertex(r1 * 0.5f - glm::vec3(0.f, 1.f, 0.f), r1, {u1, 0.f});
        const std::uint32_t d = vertex(r0 * 0.5f - glm::vec3(0.f, 1.f, 0.f), r0, {u0, 0.f});
        mesh->indices.insert(mesh->indices.end(), {a, b, c, a, c, d});
        for (float y : {1.f, -1.f}) {
            const glm::vec3 n(0.f, y, 0.f);
            // With a half height of 1, the cap's normal (0, y, 0) is also its centre point, so n
            // serves as both. The caps need vertices of their own because their normals point up
            // or down, not outwards.
            const std::uint32_t centre = vertex(n, n, {0.5f, 0.5f});
            // The rim direction runs from -1 to 1, and halving it and adding 0.5 maps the disc
            // into the 0 to 1 texture square.
            const std::uint32_t p0 = vertex(r0 * 0.5f + n, n, glm::vec2(r0.x, r0.z) * 0.5f + 0.5f);
            const std::uint32_t p1 = vertex(r1 * 0.5f + n, n, glm::vec2(r1.x, r1.z) * 0.5f + 0.5f);
            // Clockwise seen from outside: the top and the bottom turn opposite ways.
            mesh->indices.insert(mesh->indices.end(), {centre, y > 0.f ? p1 : p0, y > 0.f ? p0 : p1});
        }
    }
    return mesh;
}

// A coarse cone (height 1, base radius 0.5, as the primitive) for pine crowns.
std::shared_ptr<const Mesh> LowPolyCone(int sides) {
    auto mesh = std::make_shared<Mesh>();
    mesh->name = "Low-poly cone";
    // About 26.6 degrees. The side falls 1 while it goes out 0.5, and a normal of (cos, sin) =
    // (0.894, 0.447) is square to that line: 0.5 x 0.894 - 1 x 0.447 = 0.
    const float slope = std::atan2(0.5f, 1.f); // the side normal leans up by this much
    for (int j = 0; j < sides; ++j) {
        auto at = [sides](float j) {
            const float phi = glm::two_pi<float>() * j / static_cast<float>(sides);
            return glm::vec3(std::cos(phi), 0.f, std::sin(phi));
        };
        const glm::vec3 r0 = at(static_cast<float>(j));
        const glm::vec3 r1 = at(static_cast<float>(j + 1));
        // The tip belongs to every side at once and has no outward direction of its own, so each
        // side's copy of it takes the direction halfway between its two base corners.
        const glm::vec3 mid = at(static_cast<float>(j) + 0.5f);
        // Must be read before the inserts below, since it is the index of this side's first new
        // vertex.
        const auto first = static_cast<std::uint32_t>(mesh->positions.size());
        const glm::vec3 tip(0.f, 0.5f, 0.f);
        mesh->positions.insert(mesh->positions.end(), {tip, r1 * 0.5f - glm::vec3(0.f, 0.5f, 0.f),
                                                       r0 * 0.5f - glm::vec3(0.f, 0.5f, 0.f)});
        auto lean = [slope](glm::vec3 r) {
            return glm::normalize(r * std::cos(slope) + glm::vec3(0.f, std::sin(slope), 0.f));
        };
        mesh->normals.insert(mesh->normals.end(), {lean(mid), lean(r1), lean(r0)});
        mesh->positions.insert(mesh->positions.end(),
                               {glm::vec3(0.f, -0.5f, 0.f), r0 * 0.5f - glm::vec3(0.f, 0.5f, 0.f),
                                r1 * 0.5f - glm::vec3(0.f, 0.5f, 0.f)});
        mesh->normals.insert(mesh->normals.end(), 3, glm::vec3(0.f, -1.f, 0.f));
        mesh->uvs.insert(mesh->uvs.end(), 6, glm::vec2(0.5f));
        // Side then base, each clockwise seen from outside.
        for (std::uint32_t k = 0; k < 6; ++k) {
            // The six vertices were added in winding order and are not shared, so the indices
            // simply count up. Swapping r0 and r1 in either insert would turn that triangle inside
            // out.
            mesh->indices.push_back(first + k);
        }
    }
    return mesh;
}

// Returns the renderer so that callers can set per-object overrides on it. Flat and distant pieces
// pass Off to go without the default blob shadow.
MeshRenderer& AddMesh(GameObject& go, std::shared_ptr<const Mesh> mesh, std::shared_ptr<Material> material,
                      ShadowCasting shadows = ShadowCasting::Blob) {
    auto& renderer = go.AddComponent<MeshRenderer>();
    renderer.SetMesh(std::move(mesh));
    renderer.SetSharedMaterial(std::move(material));
    renderer.SetShadows(shadows);
    return renderer;
}

MeshRenderer& AddMesh(GameObject& go, PrimitiveType type, std::shared_ptr<Material> material,
                      ShadowCasting shadows = ShadowCasting::Blob) {
    return AddMesh(go, PrimitiveMeshes::Get(type), std::move(material), shadows);
}

// The pose is local, so with a parent the position, angles and scale are relative to it; the tree
// parts rely on this.
GameObject& Object(const char* name, glm::vec3 position, glm::vec3 euler = glm::vec3(0.f),
                   glm::vec3 scale = glm::vec3(1.f), Transform* parent = nullptr) {
    auto& go = GameObject::Create(name, parent);
    go.GetTransform().SetLocalPosition(position);
    go.GetTransform().SetLocalEulerAngles(euler);
    go.GetTransform().SetLocalScale(scale);
    return go;
}

void Animate(GameObject& go, std::function<void(Transform&, double)> step) {
    go.AddComponent<Motion>().step = std::move(step);
}

// A bob and a turn about y, for the showcase pieces.
void Float(GameObject& go, float height, float degreesPerSecond, float phase) {
    // The starting pose is read once, here, so the object must be placed before Float is called.
    // Each frame then sets base plus offset, which keeps rounding errors from piling up.
    const glm::vec3 base = go.GetTransform().LocalPosition();
    const glm::vec3 euler = go.GetTransform().LocalEulerAngles();
    // Captured by value, because the function runs long after Float has returned. The bob takes
    // pi, about 3.14, seconds, and phase shifts it so that pieces do not move in step.
    Animate(go, [=](Transform& t, double s) {
        const auto time = static_cast<float>(s);
        t.SetLocalPosition(base + glm::vec3(0.f, height * std::sin(time * 2.f + phase), 0.f));
        t.SetLocalEulerAngles(euler + glm::vec3(0.f, degreesPerSecond * time, 0.f));
    });
}

void BuildCameraAndLight() {
    auto& cam = Object("Main Camera", {0.f, 6.2f, -9.5f}, {17.f, 0.f, 0.f});
    cam.SetTag("MainCamera");
    auto& camera = cam.AddComponent<Camera>();
    camera.SetFieldOfView(58.f);
    camera.SetClipPlanes(0.3f, 220.f);
    camera.SetClearMode(CameraClearMode::SkyGradient);
    camera.SetSkyGradient(Rgb(0.33f, 0.62f, 0.98f), Rgb(0.86f, 0.94f, 1.f));

    auto& sun = Object("Sun", glm::vec3(0.f), {48.f, -35.f, 0.f});
    auto& light = sun.AddComponent<Light>();
    light.SetColor({1.f, 0.96f, 0.88f});
    light.SetIntensity(0.8f);

    RenderSettings::SetAmbient(AmbientMode::Hemispheric);
    RenderSettings::SetAmbientColors({0.44f, 0.5f, 0.62f}, {0.34f, 0.31f, 0.3f});
    RenderSettings::SetFogEnabled(true);
    // The same colour as the second one of the sky gradient above. Change them together, or far
    // scenery will fade to a tone that stands out against the sky.
    RenderSettings::SetFogColor({0.86f, 0.94f, 1.f});
    // The fog ends at 120, well inside the far clip plane at 220. The road's last point, at z =
    // 146, is about 155 from the camera and so is lost in the fog.
    RenderSettings::SetFogRange(30.f, 120.f);
}

void BuildGroundAndRoad() {
    auto& ground = Object("Ground", glm::vec3(0.f, 0.f, 60.f), glm::vec3(0.f), glm::vec3(40.f, 1.f, 40.f));
    auto grass = Lit("Grass", Rgb(0.55f, 0.84f, 0.40f), 0.f);
    grass->SetFloat("_Rim", 0.f);
    AddMesh(ground, PrimitiveType::Plane, grass, ShadowCasting::Off);

    // One curve feeds both the road and its centre line, so the paint follows the bends. It is
    // needed only while the two meshes are built.
    Spline spline;
    spline.SetType(SplineType::CatmullRom);
    const glm::vec4 hues[] = {Rgb(1.f, 0.42f, 0.52f),  Rgb(1.f, 0.62f, 0.28f), Rgb(1.f, 0.84f, 0.3f),
                              Rgb(0.42f, 0.84f, 0.5f), Rgb(0.36f, 0.66f, 1.f), Rgb(0.62f, 0.46f, 1.f)};
    int index = 0;
    // Gives 21 points, from z = -14 to 146. The first lies behind the camera at z = -9.5, so the
    // road has no visible start. The six hues repeat every 48 units.
    for (float z = -14.f; z <= 150.f; z += 8.f, ++index) {
        SplinePoint p;
        p.position = {RoadX(z), 0.f, z};
        p.color = hues[index % 6];
        spline.AddPoint(p);
    }

    SplineMeshExtruder::Settings road;
    road.width = 4.4f;
    road.step = 0.75f;
    road.uvTileLength = 3.f;
    road.vertexColors = true;
    auto roadMesh = std::make_shared<Mesh>();
    roadMesh->name = "Road";
    SplineMeshExtruder(road).Build(spline, *roadMesh);
    auto roadMaterial = Lit("Road", Rgb(1.f, 1.f, 1.f), 0.1f);
    roadMaterial->SetTextureName("builtin/stripes");
    roadMaterial->SetTextureScrollSpeed({0.f, -0.5f});
    // Flat layers are stacked by small heights so that they don't flicker through each other:
    // ground at 0, road at 0.02, centre line at 0.035, pad at 0.04, start line at 0.06.
    auto& roadObject = Object("Road", {0.f, 0.02f, 0.f});
    auto& roadRenderer = roadObject.AddComponent<MeshRenderer>();
    roadRenderer.SetMesh(roadMesh);
    roadRenderer.SetSharedMaterial(roadMaterial);
    roadRenderer.SetShadows(ShadowCasting::Off);

    SplineMeshExtruder::Settings line;
    line.width = 0.22f;
    line.step = 0.5f;
    line.heightOffset = 0.015f;
    line.dashLength = 1.4f;
    // With the dash above, the pattern repeats every 2.6 units.
    line.gapLength = 1.2f;
    line.useSize = false;
    auto lineMesh = std::make_shared<Mesh>();
    lineMesh->name = "Centre line";
    SplineMeshExtruder(line).Build(spline, *lineMesh);
    auto paint = Material::Create("Paint", Rgb(1.f, 1.f, 1.f));
    paint->SetUnlit(true);
    // A second renderer on the road's own object, so the line shares its transform and moves with
    // it.
    auto& lineRenderer = roadObject.AddComponent<MeshRenderer>();
    lineRenderer.SetMesh(lineMesh);
    lineRenderer.SetSharedMaterial(paint);
    lineRenderer.SetShadows(ShadowCasting::Off);
}

void BuildShowcase() {
    auto& cube = Object("Cube", {-2.4f, 0.95f, 2.2f}, {0.f, 25.f, 0.f}, glm::vec3(1.1f));
    AddMesh(cube, PrimitiveType::Cube, Lit("Orange", Rgb(1.f, 0.58f, 0.2f), 0.3f));
    Float(cube, 0.15f, 40.f, 0.f);

    auto& sphere = Object("Sphere", {2.4f, 1.0f, 2.4f}, glm::vec3(0.f), glm::vec3(1.25f));
    AddMesh(sphere, PrimitiveType::Sphere, Lit("Cherry", Rgb(0.98f, 0.28f, 0.36f), 0.85f));
    Float(sphere, 0.2f, 0.f, 1.3f);

    auto& torus = Object("Torus", {0.f, 1.5f, 4.6f}, {-30.f, 0.f, 0.f}, glm::vec3(1.9f));
    AddMesh(torus, PrimitiveType::Torus, Lit("Bubblegum", Rgb(1.f, 0.5f, 0.82f), 0.6f));
    Float(torus, 0.1f, 60.f, 0.7f);

    // A cylinder is 2 high, so a y scale of 0.8 makes it 1.6 tall, and a centre at 0.8 stands it
    // on the ground. The sign post and the bunting poles are placed by the same rule.
    auto& cylinder = Object("Cylinder", {-2.9f, 0.8f, 6.5f}, glm::vec3(0.f), {0.9f, 0.8f, 0.9f});
    AddMesh(cylinder, PrimitiveType::Cylinder, Lit("Sky blue", Rgb(0.3f, 0.62f, 1.f), 0.4f));

    auto& capsule = Object("Capsule", {2.9f, 1.0f, 6.8f}, {0.f, 0.f, 12.f}, glm::vec3(0.85f));
    AddMesh(capsule, PrimitiveType::Capsule, Lit("Grape", Rgb(0.62f, 0.42f, 0.95f), 0.5f));
    Float(capsule, 0.12f, 0.f, 2.1f);

    auto& cone = Object("Cone", {-2.2f, 0.6f, 13.5f}, glm::vec3(0.f), glm::vec3(1.2f));
    AddMesh(cone, PrimitiveType::Cone, Lit("Lemon", Rgb(1.f, 0.86f, 0.25f), 0.3f));

    // A checkered start line across the road near the camera.
    auto& start = Object("Start line", {0.f, 0.06f, 0.5f}, glm::vec3(0.f), {0.44f, 1.f, 0.08f});
    auto flag = Lit("Start line", Rgb(0.2f, 0.2f, 0.26f), 0.f);
    flag->SetTextureName("builtin/checker");
    flag->SetTextureScale({11.f, 2.f});
    AddMesh(start, PrimitiveType::Plane, flag, ShadowCasting::Off);

    auto& pad = Object("Pad", {1.5f, 0.04f, 9.f}, glm::vec3(0.f), glm::vec3(0.16f, 1.f, 0.16f));
    auto grid = Lit("Grid", Rgb(0.45f, 0.85f, 0.95f), 0.f);
    grid->SetTextureName("builtin/grid");
    grid->SetTextureScale({3.f, 3.f});
    AddMesh(pad, PrimitiveType::Plane, grid, ShadowCasting::Off);

    // A checkered sign on a post; the quad faces the camera.
    auto& post = Object("Sign post", {3.6f, 1.2f, 12.f}, glm::vec3(0.f), {0.12f, 1.2f, 0.12f});
    AddMesh(post, PrimitiveType::Cylinder, Lit("Post", Rgb(0.95f, 0.95f, 0.97f), 0.1f));
    // Slightly nearer the camera than the post at z = 12, so the post stays behind the sign. The
    // level number sits nearer still, at 11.85.
    auto& sign = Object("Sign", {3.6f, 2.9f, 11.9f}, glm::vec3(0.f), {1.8f, 1.2f, 1.f});
    auto checker = Lit("Checker", Rgb(0.3f, 0.3f, 0.36f), 0.f);
    checker->SetTextureName("builtin/checker");
    checker->SetTextureScale({4.f, 3.f});
    checker->SetUnlit(true);
    AddMesh(sign, PrimitiveType::Quad, checker, ShadowCasting::Off);

    // Two materials traded every 0.4 s: a material swap is a pointer swap.
    auto swapA = Lit("Mint", Rgb(0.35f, 0.9f, 0.7f), 0.3f);
    auto swapB = Lit("Coral", Rgb(1.f, 0.45f, 0.4f), 0.3f);
    auto& swapper = Object("Swapper", {-3.4f, 0.6f, 11.f}, {0.f, 30.f, 0.f}, glm::vec3(0.9f));
    auto& swapRenderer = AddMesh(swapper, PrimitiveType::Cube, swapA);
    // The renderer can be held by reference because it sits on the same object as the Motion that
    // uses it. The materials are held as shared pointers, so the one not on show stays alive.
    Animate(swapper, [&swapRenderer, swapA, swapB](Transform&, double s) {
        // At s = 0.3 the product is 0.75, which truncates to 0 and shows swapA; at s = 0.5 it is
        // 1.25, which gives 1 and shows swapB.
        swapRenderer.SetSharedMaterial(static_cast<int>(s * 2.5) % 2 == 0 ? swapA : swapB);
    });

    // One shared material, six looks: per-renderer colour and glossiness overrides.
    auto shared = Lit("Shared", Rgb(1.f, 1.f, 1.f), 0.2f);
    const glm::vec4 tints[] = {Rgb(1.f, 0.35f, 0.35f),   Rgb(1.f, 0.65f, 0.2f), Rgb(1.f, 0.9f, 0.25f),
                               Rgb(0.35f, 0.85f, 0.45f), Rgb(0.3f, 0.6f, 1.f),  Rgb(0.7f, 0.45f, 1.f)};
    for (int i = 0; i < 6; ++i) {
        // Spreads the six balls evenly from x = -3.1 to 3.1. The glossiness override climbs with
        // them, from 0 to 1 in steps of 0.2.
        const float x = -3.1f + 1.24f * static_cast<float>(i);
        auto& ball = Object("Tinted ball", {x, 2.8f, 10.5f}, glm::vec3(0.f), glm::vec3(0.8f));
        auto& r = AddMesh(ball, PrimitiveType::Sphere, shared);
        r.SetColorOverride(tints[i]);
        r.SetFloatOverride("_Glossiness", static_cast<float>(i) / 5.f);
        Float(ball, 0.12f, 0.f, static_cast<float>(i) * 0.9f);
    }

    // Glass: overlapping transparent spheres and a box, sorted back to front.
    auto glass = Lit("Glass", Rgb(0.6f, 0.95f, 1.f, 0.45f), 0.9f);
    glass->SetBlend(BlendMode::Transparent);
    const glm::vec4 glassTints[] = {Rgb(0.4f, 0.95f, 1.f, 0.45f), Rgb(1.f, 0.5f, 0.9f, 0.45f),
                                    Rgb(0.75f, 1.f, 0.4f, 0.45f)};
    for (int i = 0; i < 3; ++i) {
        // Each bubble is 0.8 to the right of the last and 1.3 further back, so from the camera
        // they cover one another in part, which is what puts the sorting to the test.
        auto& bubble = Object(
            "Bubble", {-3.3f + 0.8f * static_cast<float>(i), 3.6f, 15.f + 1.3f * static_cast<float>(i)},
            glm::vec3(0.f), glm::vec3(1.4f));
        AddMesh(bubble, PrimitiveType::Sphere, glass, ShadowCasting::Off).SetColorOverride(glassTints[i]);
    }
    auto ice = Lit("Ice", Rgb(0.55f, 0.85f, 1.f, 0.55f), 0.6f);
    ice->SetBlend(BlendMode::Transparent);
    auto& iceBlock = Object("Ice block", {1.6f, 0.75f, 17.f}, {0.f, 20.f, 0.f}, glm::vec3(1.4f));
    AddMesh(iceBlock, PrimitiveType::Cube, ice);
}

void BuildCrowd() {
    // These three meshes are built once and shared by the whole crowd; only transforms and
    // materials differ from tree to tree.
    const auto ball = LowPolySphere();
    const auto post = LowPolyCylinder(7);
    const auto pine = LowPolyCone(9);
    auto trunk = Lit("Bark", Rgb(0.6f, 0.4f, 0.26f), 0.f);
    std::shared_ptr<Material> leaves[] = {
        Lit("Leaf 1", Rgb(0.3f, 0.72f, 0.35f), 0.1f), Lit("Leaf 2", Rgb(0.45f, 0.8f, 0.3f), 0.1f),
        Lit("Leaf 3", Rgb(0.22f, 0.62f, 0.42f), 0.1f), Lit("Leaf 4", Rgb(0.62f, 0.85f, 0.35f), 0.1f)};
    std::uint32_t n = 0;
    // 30 values of z, two sides and two rows make 120 trees. n is raised before use, so it runs
    // from 1 to 120 and is the only source of variety between them.
    for (float z = 16.f; z < 136.f; z += 4.f) {
        for (float side : {-1.f, 1.f}) {
            for (float row : {5.5f, 10.f}) {
                ++n;
                // The near row lands 5.5 to 7 from the road's centre and the far row 10 to 11.5.
                // The road is 2.2 wide on each side, so the trees keep clear of it.
                const float x = RoadX(z) + side * (row + 1.5f * Hash01(n, 1));
                const float zz = z + 2.f * Hash01(n, 2);
                const float s = 0.8f + 0.5f * Hash01(n, 3);
                auto& tree = Object("Tree", {x, 0.f, zz}, {0.f, 360.f * Hash01(n, 4), 0.f}, glm::vec3(s));
                auto& stem = Object("Trunk", {0.f, 0.6f, 0.f}, glm::vec3(0.f), {0.3f, 0.6f, 0.3f},
                                    &tree.GetTransform());
                AddMesh(stem, post, trunk, ShadowCasting::Off);
                // Every third tree is a pine. The leaf colour goes by n % 4, so the pairing of
                // shape and colour repeats only after 12 trees.
                const bool round = (n % 3) != 0;
                auto& crown =
                    Object("Crown", {0.f, round ? 2.f : 2.1f, 0.f}, glm::vec3(0.f),
                           round ? glm::vec3(1.7f) : glm::vec3(1.7f, 2.2f, 1.7f), &tree.GetTransform());
                if (round) {
                    AddMesh(crown, ball, leaves[n % 4]);
                } else {
                    AddMesh(crown, pine, leaves[n % 4]);
                }
            }
        }
    }

    // Unlit gold coins standing along the road, spinning.
    auto gold = Material::Create("Coin", Rgb(1.f, 0.8f, 0.18f));
    gold->SetUnlit(true);
    const auto disc = LowPolyCylinder(14);
    int coin = 0;
    for (float z = 18.f; z < 130.f; z += 1.25f, ++coin) {
        // Coins come in runs of eight per lane: 0 to 7 at -1.3, 8 to 15 in the middle, 16 to 23 at
        // 1.3, and then from the first lane again.
        const float lane = static_cast<float>((coin / 8) % 3 - 1) * 1.3f;
        auto& c = Object("Coin", {RoadX(z) + lane, 0.8f, z}, {90.f, 0.f, 0.f}, {0.7f, 0.06f, 0.7f});
        AddMesh(c, disc, gold, ShadowCasting::Off);
        const float phase = static_cast<float>(coin) * 17.f;
        Animate(c, [phase](Transform& t, double s) {
            // The 90 degrees about x keep the disc on its edge and must be set again each frame,
            // as all three angles are replaced. A turn takes 3 seconds, and each coin is 17
            // degrees ahead of the one before.
            t.SetLocalEulerAngles({90.f, phase + 120.f * static_cast<float>(s), 0.f});
        });
    }

    // Soft clouds: clusters of flattened spheres far up, fading into the sky.
    auto cloud = Lit("Cloud", Rgb(1.f, 1.f, 1.f), 0.f);
    cloud->SetEmission(Rgb(0.25f, 0.25f, 0.28f));
    // 16 clusters of three puffs. The salts 5 to 7 differ from the trees' 1 to 4, so the clouds do
    // not repeat the trees' offsets.
    for (std::uint32_t i = 0; i < 16; ++i) {
        const glm::vec3 centre(-30.f + 60.f * Hash01(i, 5), 14.f + 5.f * Hash01(i, 6),
                               40.f + 100.f * Hash01(i, 7));
        for (int part = 0; part < 3; ++part) {
            // The outer puffs sit 2.4 to either side of a larger, raised middle one. The half
            // widths, about 2.34 and 1.69, add up to more than that, so the three merge into one
            // shape.
            const float dx = (static_cast<float>(part) - 1.f) * 2.4f;
            const float size = part == 1 ? 3.6f : 2.6f;
            auto& puff = Object("Cloud", centre + glm::vec3(dx, part == 1 ? 0.6f : 0.f, 0.f), glm::vec3(0.f),
                                {size * 1.3f, size * 0.75f, size});
            AddMesh(puff, ball, cloud, ShadowCasting::Off);
        }
    }
}

void BuildEffects() {
    // A sparkle burst over the road, again every 1.6 s.
    auto& burst = Object("Burst", {0.f, 1.6f, 7.5f});
    auto& particles = burst.AddComponent<ParticleSystem>();
    auto& s = particles.Settings();
    s.duration = 1.6f;
    s.looping = true;
    // No steady stream: the particles come from the burst alone.
    s.rateOverTime = 0.f;
    s.bursts = {{0.f, 60, 1, 0.01f}};
    s.shape.type = ParticleShape::Sphere;
    s.shape.radius = 0.3f;
    s.startSpeed = FloatRange::Between(2.5f, 5.5f);
    // The longest life, 1.5, is shorter than the 1.6 cycle, so one burst has gone before the next
    // begins.
    s.startLifetime = FloatRange::Between(0.9f, 1.5f);
    s.startSize = FloatRange::Between(0.3f, 0.6f);
    s.startColor = ColorRange::Between(Rgb(1.f, 0.82f, 0.15f), Rgb(1.f, 0.25f, 0.6f));
    s.gravityModifier = 0.5f;
    s.simulationSpace = ParticleSimulationSpace::World;
    s.colorOverLifetimeEnabled = true;
    s.colorOverLifetime =
        Gradient({{0.f, glm::vec3(1.f)}, {1.f, glm::vec3(1.f)}}, {{0.f, 1.f}, {0.7f, 0.8f}, {1.f, 0.f}});
    s.sizeOverLifetimeEnabled = true;
    s.sizeOverLifetime = Curve::Linear(0.f, 1.f, 1.f, 0.3f);
    auto sparkle = Material::Create("Sparkle", Rgb(1.f, 1.f, 1.f));
    sparkle->SetBlend(BlendMode::Transparent);
    particles.SetMaterial(sparkle);
    particles.Play();
    // And a pop with each burst, so the sound output can be heard working.
    Animate(burst, [cycle = -1](Transform&, double s) mutable {
        const int now = static_cast<int>(s / 1.6);
        if (now != cycle) {
            cycle = now;
            AudioSystem::PlayOneShot2D("firework_burst", 0.6f);
        }
    });

    // A comet circling the torus, leaving a ribbon that narrows and fades.
    auto& comet = Object("Comet", {0.f, 1.5f, 4.6f}, glm::vec3(0.f), glm::vec3(0.35f));
    auto cometMaterial = Material::Create("Comet", Rgb(0.4f, 0.95f, 1.f));
    cometMaterial->SetUnlit(true);
    AddMesh(comet, PrimitiveType::Sphere, cometMaterial, ShadowCasting::Blob);
    auto& trail = comet.AddComponent<TrailRenderer>();
    // At 3.6 radians a second the comet covers about 3.24 radians in this time, so the ribbon
    // trails it for roughly half a lap.
    trail.SetLifetime(0.9f);
    trail.SetMinVertexDistance(0.05f);
    trail.SetWidths(0.45f, 0.f);
    trail.SetColors(Rgb(0.4f, 0.95f, 1.f, 1.f), Rgb(0.5f, 0.4f, 1.f, 0.f));
    auto ribbon = Material::Create("Ribbon", Rgb(1.f, 1.f, 1.f));
    ribbon->SetBlend(BlendMode::Transparent);
    trail.SetSharedMaterial(ribbon);
    // Glints shed by the comet: additive, simulated in its local space so they follow it.
    auto& glints = comet.AddComponent<ParticleSystem>();
    auto& g = glints.Settings();
    g.rateOverTime = 40.f;
    g.shape.type = ParticleShape::Sphere;
    g.shape.radius = 0.6f;
    g.startSpeed = FloatRange::Between(0.2f, 0.8f);
    g.startLifetime = FloatRange::Between(0.3f, 0.6f);
    g.startSize = FloatRange::Between(0.4f, 0.7f);
    g.startColor = ColorRange::Between(Rgb(0.3f, 0.8f, 1.f, 0.5f), Rgb(0.8f, 0.5f, 1.f, 0.5f));
    g.sizeOverLifetimeEnabled = true;
    g.sizeOverLifetime = Curve::Linear(0.f, 1.f, 1.f, 0.f);
    auto glow = Material::Create("Glow", Rgb(1.f, 1.f, 1.f));
    glow->SetBlend(BlendMode::Additive);
    glints.SetMaterial(glow);
    glints.Play();

    Animate(comet, [](Transform& t, double s) {
        const auto a = static_cast<float>(s) * 3.6f;
        // A circle of radius 2.4 around the torus's centre, one lap in about 1.75 seconds. The
        // height uses twice the angle, so the comet rises and dips twice a lap, between 1.0 and
        // 2.2.
        t.SetLocalPosition({2.4f * std::cos(a), 1.6f + 0.6f * std::sin(a * 2.f), 4.6f - 2.4f * std::sin(a)});
    });

    // Bunting across the road: a sagging line from yellow to pink.
    auto& bunting = Object("Bunting", glm::vec3(0.f));
    auto& rope = bunting.AddComponent<LineRenderer>();
    std::vector<glm::vec3> points;
    for (int i = 0; i <= 16; ++i) {
        const float t = static_cast<float>(i) / 16.f;
        // 17 points from pole to pole. The half sine makes the sag and the faster one a ripple:
        // the first point is at 4.6, the top of the left pole, and the middle one near 3.7.
        points.emplace_back(-4.6f + 9.2f * t,
                            4.6f - 1.1f * std::sin(t * glm::pi<float>()) + 0.22f * std::sin(t * 40.f), 26.f);
    }
    rope.SetPositions(points);
    rope.SetWidths(0.3f, 0.3f);
    rope.SetColors(Rgb(1.f, 0.9f, 0.2f), Rgb(1.f, 0.35f, 0.6f));
    auto ropeMaterial = Material::Create("Rope", Rgb(1.f, 1.f, 1.f));
    ropeMaterial->SetBlend(BlendMode::Transparent);
    rope.SetSharedMaterial(ropeMaterial);
    for (float x : {-4.6f, 4.6f}) {
        auto& pole = Object("Pole", {x, 2.3f, 26.f}, glm::vec3(0.f), {0.18f, 2.3f, 0.18f});
        AddMesh(pole, PrimitiveType::Cylinder, Material::Create("Pole", Rgb(0.95f, 0.95f, 0.97f)),
                ShadowCasting::Blob);
    }

    // A ring painted on the ground around the burst: a looping line.
    auto& ring = Object("Ring", {0.f, 0.06f, 7.5f});
    auto& circle = ring.AddComponent<LineRenderer>();
    // Makes the points relative to the ring's object, which shares the burst's x and z, so moving
    // the object moves the circle.
    circle.SetUseWorldSpace(false);
    circle.SetLoop(true);
    std::vector<glm::vec3> around;
    // Stops before a full turn: the loop flag closes the gap, and a 41st point would repeat the
    // first.
    for (int i = 0; i < 40; ++i) {
        const float a = glm::two_pi<float>() * static_cast<float>(i) / 40.f;
        around.emplace_back(1.6f * std::cos(a), 0.f, 1.6f * std::sin(a));
    }
    circle.SetPositions(around);
    circle.SetWidths(0.12f, 0.12f);
    circle.SetColors(Rgb(1.f, 1.f, 1.f, 0.9f), Rgb(1.f, 1.f, 1.f, 0.9f));
}

void BuildTexts() {
    // Tilted by the same 17 degrees as the camera, so the title and the subtitle below stand
    // square to the view.
    auto& title = Object("Title", {0.f, 8.6f, 24.f}, {17.f, 0.f, 0.f});
    auto& text = title.AddComponent<TextMesh>();
    text.SetText("StopGo!");
    text.SetBold(true);
    text.SetCharacterSize(2.6f);
    text.SetAnchor(TextAnchor::MiddleCenter);
    text.SetAlignment(TextAlignment::Center);
    text.SetColor(Rgb(1.f, 0.42f, 0.32f));

    auto& subtitle = Object("Subtitle", {0.f, 7.2f, 23.5f}, {17.f, 0.f, 0.f});
    auto& small = subtitle.AddComponent<TextMesh>();
    small.SetText("render test: <color=#2f62e0>every primitive</color>");
    small.SetCharacterSize(0.85f);
    small.SetAnchor(TextAnchor::UpperCenter);
    small.SetAlignment(TextAlignment::Center);
    small.SetColor(Rgb(1.f, 1.f, 1.f));

    auto& number = Object("Level number", {3.6f, 2.9f, 11.85f});
    auto& level = number.AddComponent<TextMesh>();
    level.SetText("12");
    level.SetBold(true);
    level.SetCharacterSize(0.9f);
    level.SetAnchor(TextAnchor::MiddleCenter);
    level.SetColor(Rgb(1.f, 1.f, 1.f));
}

} // namespace

void RenderTestScene::Install() {
    // Lets a later load of the scene by name build it again through the same function.
    SceneManager::RegisterScene(std::string(kName), &RenderTestScene::Build);
    // Built now rather than by a queued load, so the very first frame shows it.
    Build(SceneManager::ActiveScene());
}

// The scene argument goes unused, as the builders create their objects through GameObject::Create,
// which is not given a scene.
void RenderTestScene::Build(platform::Scene&) {
    BuildCameraAndLight();
    BuildGroundAndRoad();
    BuildShowcase();
    BuildCrowd();
    BuildEffects();
    BuildTexts();
}

} // namespace stopgo::app

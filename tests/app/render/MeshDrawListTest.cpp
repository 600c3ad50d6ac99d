/*
 * Turns mesh renderers into draw lists and checks how they are grouped, ordered and culled. Add
 * places renderers in the scene, and Build collects them from RenderRegistry as the fixture's
 * camera sees them. Opaque copies are gathered into batches by mesh and material, while
 * transparent ones are listed singly; both point into one shared instance array that holds each
 * copy's matrix and colours. Blob shadows form a list of their own.
 */
#include "platform/backend/sdl_gl/MeshDrawList.h"

#include "platform/backend/sdl_gl/SceneView.h"
#include "platform/backend/sdl_gl/ShaderProperties.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/render/RenderRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace stopgo::platform {
namespace {

// A camera at the origin looking along +Z, and renderers placed in front of it.
class MeshDrawListTest : public testing::Test {
protected:
    MeshDrawListTest() { _camera = &GameObject::Create("camera").AddComponent<Camera>(); }

    // Returns the renderer so that a test can change it further in the same statement. The
    // material may be null.
    MeshRenderer& Add(glm::vec3 position, std::shared_ptr<Material> material,
                      PrimitiveType type = PrimitiveType::Cube) {
        auto& renderer = GameObject::Create("thing").AddComponent<MeshRenderer>();
        renderer.GetTransform().SetPosition(position);
        renderer.SetMesh(PrimitiveMeshes::Get(type));
        renderer.SetSharedMaterial(std::move(material));
        return renderer;
    }

    // Refills the same _list on each call, so batches and instances must be fetched again after a
    // rebuild.
    const MeshDrawList& Build() {
        _list.Build(SceneView::FromCamera(*_camera), RenderRegistry::MeshRenderers());
        return _list;
    }

    static std::shared_ptr<Material> Transparent(const char* name) {
        auto m = Material::Create(name, glm::vec4(1.f, 1.f, 1.f, 0.5f));
        m->SetBlend(BlendMode::Transparent);
        return m;
    }

    Camera* _camera = nullptr;
    MeshDrawList _list;
};

TEST_F(MeshDrawListTest, FourHundredRenderersOnTwentyMeshMaterialPairsMakeTwentyBatches) {
    std::vector<std::shared_ptr<Material>> materials;
    for (int i = 0; i < 5; ++i) {
        // The materials share one name and differ in colour, so batching by name would merge them.
        // Their alpha runs from 0 to 0.4, yet they are expected among the opaque batches.
        materials.push_back(Material::Create("m", glm::vec4(0.1f * static_cast<float>(i))));
    }
    const PrimitiveType meshes[] = {PrimitiveType::Cube, PrimitiveType::Sphere, PrimitiveType::Cone,
                                    PrimitiveType::Cylinder};
    for (int i = 0; i < 400; ++i) {
        // The pair of material and mesh repeats every 20 renderers: 7 and 27 both give material 2
        // with the sphere. That makes 5 × 4 = 20 pairs with 400 / 20 = 20 copies each, never
        // created next to each other.
        Add({static_cast<float>(i % 20) - 10.f, static_cast<float>(i / 20) - 10.f, 40.f},
            materials[static_cast<std::size_t>(i % 5)], meshes[(i / 5) % 4]);
    }
    const auto& list = Build();
    ASSERT_EQ(list.OpaqueBatches().size(), 20u);
    std::uint32_t next = 0;
    for (const auto& batch : list.OpaqueBatches()) {
        EXPECT_EQ(batch.count, 20u);
        for (std::uint32_t i = batch.first; i < batch.first + batch.count; ++i) {
            // Every copy in a batch really uses the batch's material colour.
            EXPECT_EQ(list.Instances()[i].color, batch.material->Color());
        }
        next += batch.count;
    }
    // Together the batches hold every renderer once over, so none was lost in the grouping.
    EXPECT_EQ(next, 400u);
    EXPECT_TRUE(list.TransparentItems().empty());
}

TEST_F(MeshDrawListTest, OpaqueBatchesAndTheirCopiesComeNearestFirst) {
    auto far = Material::Create("far");
    auto near = Material::Create("near");
    // Added farthest first, so the expected order, nearest first, cannot come from the order of
    // creation.
    Add({0.f, 0.f, 50.f}, far);
    Add({0.f, 0.f, 30.f}, far);
    Add({0.f, 0.f, 10.f}, near);
    const auto& list = Build();
    ASSERT_EQ(list.OpaqueBatches().size(), 2u);
    EXPECT_EQ(list.OpaqueBatches()[0].material, near.get());
    const auto& farBatch = list.OpaqueBatches()[1];
    // The fourth column of the model matrix is the translation, so its z tells which copy this is.
    EXPECT_EQ(list.Instances()[farBatch.first].model[3].z, 30.f);
    EXPECT_EQ(list.Instances()[farBatch.first + 1].model[3].z, 50.f);
}

TEST_F(MeshDrawListTest, TransparentCopiesGoBackToFrontWithinTheirSortingOrder) {
    auto glass = Transparent("glass");
    Add({0.f, 0.f, 5.f}, glass).SetSortingOrder(1); // on top although nearest
    Add({0.f, 0.f, 10.f}, glass);
    Add({0.f, 0.f, 20.f}, glass);
    Add({0.f, 0.f, 15.f}, Material::Create("solid"));
    const auto& list = Build();
    ASSERT_EQ(list.TransparentItems().size(), 3u);
    // The two copies of order 0 come first, 20 before 10; the one at 5 follows because of its
    // higher sorting order.
    const float depths[] = {20.f, 10.f, 5.f};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto& item = list.TransparentItems()[i];
        EXPECT_FLOAT_EQ(item.depth, depths[i]);
        EXPECT_EQ(list.Instances()[item.instance].model[3].z, depths[i]);
    }
    // The solid cube at 15 lies between the glass ones in depth but is kept out of their list.
    EXPECT_EQ(list.OpaqueBatches().size(), 1u);
}

TEST_F(MeshDrawListTest, PerRendererOverridesAndMaterialSwapsReachTheInstance) {
    auto shared = Material::Create("shared", glm::vec4(1.f));
    shared->SetEmission(glm::vec4(0.2f, 0.f, 0.f, 1.f));
    auto& tinted = Add({-1.f, 0.f, 10.f}, shared);
    tinted.SetColorOverride({0.f, 1.f, 0.f, 1.f});
    tinted.SetFloatOverride(ShaderProperties::Glossiness, 0.9f);
    auto& plain = Add({1.f, 0.f, 10.f}, shared);
    Build();
    const auto& batch = _list.OpaqueBatches()[0];
    // Overrides travel with the instance, so a tinted renderer still shares a batch with a plain
    // one of the same mesh and material.
    ASSERT_EQ(batch.count, 2u);
    // Both copies are equally deep, and the one added first is expected first.
    const MeshInstance& a = _list.Instances()[batch.first];
    const MeshInstance& b = _list.Instances()[batch.first + 1];
    EXPECT_EQ(a.color, glm::vec4(0.f, 1.f, 0.f, 1.f));
    EXPECT_FLOAT_EQ(a.surface.x, 0.9f);
    EXPECT_EQ(b.color, glm::vec4(1.f));
    EXPECT_FLOAT_EQ(b.surface.x, ShaderProperties::kDefaultGlossiness);
    EXPECT_EQ(b.emission, glm::vec4(0.2f, 0.f, 0.f, 1.f));

    auto other = Material::Create("other", glm::vec4(0.f, 0.f, 1.f, 1.f));
    plain.SetSharedMaterial(other);
    Build();
    // Swapping the material, unlike overriding a colour, splits the batch.
    ASSERT_EQ(_list.OpaqueBatches().size(), 2u);
    EXPECT_EQ(_list.Instances()[_list.OpaqueBatches()[1].first].color, other->Color());
}

TEST_F(MeshDrawListTest, EachMaterialSlotIsDrawnAndAMissingMaterialDrawsPlainWhite) {
    auto& twoSlots = Add({0.f, 0.f, 10.f}, nullptr);
    twoSlots.SetSharedMaterials({Material::Create("base"), Transparent("overlay")});
    auto& bare = Add({2.f, 0.f, 10.f}, nullptr);
    bare.SetSharedMaterials({});
    const auto& list = Build();
    // One batch for the "base" slot and one for the renderer without materials, which is drawn
    // rather than skipped. The "overlay" slot of the same mesh goes to the transparent list.
    EXPECT_EQ(list.OpaqueBatches().size(), 2u);
    EXPECT_EQ(list.TransparentItems().size(), 1u);
    EXPECT_EQ(list.OpaqueBatches()[1].material, nullptr);
    EXPECT_EQ(list.Instances()[list.OpaqueBatches()[1].first].color, glm::vec4(1.f));
}

TEST_F(MeshDrawListTest, SkipsWhatTheCameraCannotSee) {
    auto m = Material::Create("m");
    Add({0.f, 0.f, -10.f}, m);                            // behind
    Add({500.f, 0.f, 10.f}, m);                           // far to the side
    Add({0.f, 0.f, 2000.f}, m);                           // beyond the far plane
    Add({0.f, 0.f, 10.f}, m).GetGameObject().SetLayer(5); // on a hidden layer
    Add({0.f, 0.f, 10.f}, m).SetMesh(nullptr);            // nothing to draw
    Add({0.f, 0.f, 10.f}, m).SetEnabled(false);           // switched off
    // Clears bit 5 and leaves all other layers visible.
    _camera->SetCullingMask(~(1u << 5));
    EXPECT_TRUE(Build().OpaqueBatches().empty());
    // The counter-check: a plain renderer in view does make a batch, so the empty result above
    // comes from the skipping.
    Add({0.f, 0.f, 10.f}, m);
    EXPECT_EQ(Build().OpaqueBatches().size(), 1u);
}

TEST_F(MeshDrawListTest, BlobShadowsLieUnderTheirCasterOnTheGroundBelow) {
    auto m = Material::Create("m");
    // Hangs 3 above the ground, while the caster over the ledge is only 0.5 above its surface; the
    // comparison of shadow strength at the end rests on this difference.
    Add({0.f, 3.f, 20.f}, m).SetShadows(ShadowCasting::Blob);
    Add({3.f, 0.5f, 20.f}, m).SetShadows(ShadowCasting::On); // real shadows are not drawn
    auto& box = GameObject::Create("ledge").AddComponent<BoxCollider>();
    box.SetSize({4.f, 1.f, 4.f});
    box.GetTransform().SetPosition({-6.f, 1.5f, 20.f}); // top at y 2
    Add({-6.f, 2.5f, 20.f}, m).SetShadows(ShadowCasting::Blob);
    Add({6.f, -3.f, 20.f}, m).SetShadows(ShadowCasting::Blob); // under the ground, nothing below

    const auto& list = Build();
    // Of the four casters only the first and third leave a blob, listed in the order they were
    // added.
    ASSERT_EQ(list.BlobShadows().size(), 2u);
    const glm::vec3 onGround(list.BlobShadows()[0].model[3]);
    const glm::vec3 onLedge(list.BlobShadows()[1].model[3]);
    EXPECT_NEAR(onGround.x, 0.f, 1e-5f);
    // No collider lies below this caster, so the ground is taken to be at y = 0. The tolerance
    // leaves room for a slight lift off the surface.
    EXPECT_NEAR(onGround.y, 0.f, 0.05f);
    EXPECT_NEAR(onLedge.y, 2.f, 0.05f);
    // Higher above the ground: lighter.
    EXPECT_LT(list.BlobShadows()[0].color.w, list.BlobShadows()[1].color.w);
    EXPECT_GT(list.BlobShadows()[0].color.w, 0.f);
}

} // namespace
} // namespace stopgo::platform

/*
 * Covers how a renderer arrives at its final look: a material shared between renderers,
 * per-renderer overrides on top of it, and a private copy made on demand. Properties are looked up
 * by ids built from names, with a caller's fallback for missing ones. The last test checks that a
 * renderer's bounds follow its mesh and transform.
 */
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/PrimitiveMeshes.h"
#include "platform/scene/GameObject.h"

#include <gtest/gtest.h>

using namespace stopgo::platform;

TEST(PropertyId, IsTheSameForTheSameNameOnly) {
    constexpr PropertyId color("_Color");
    // Ids can be compared at compile time, and an id built from a run-time string must still equal
    // one built from a literal. Names are case-sensitive.
    static_assert(color == PropertyId::Color());
    EXPECT_NE(PropertyId("_Progress"), PropertyId("_progress"));
    EXPECT_EQ(PropertyId(std::string("_Progress")), PropertyId("_Progress"));
}

TEST(Material, NamedColoursAliasTheBaseColourAndEmission) {
    Material m("Road", glm::vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(m.GetColor(PropertyId::Color()), glm::vec4(1.f, 0.f, 0.f, 1.f));
    m.SetColor(PropertyId::Color(), glm::vec4(0.f, 1.f, 0.f, 1.f));
    EXPECT_EQ(m.Color(), glm::vec4(0.f, 1.f, 0.f, 1.f));
    m.SetColor(PropertyId::EmissionColor(), glm::vec4(2.f));
    EXPECT_EQ(m.Emission(), glm::vec4(2.f));
    // The two well-known ids write to the material's own colour and emission, so the list of extra
    // colours must stay empty.
    EXPECT_TRUE(m.Colors().empty());
    EXPECT_FALSE(m.HasColor("_Tint"));
    EXPECT_EQ(m.GetColor("_Tint", glm::vec4(0.5f)), glm::vec4(0.5f));
}

TEST(Material, FloatPropertiesAndVersionTrackChanges) {
    Material m;
    const auto v0 = m.Version();
    EXPECT_FALSE(m.HasFloat("_Progress"));
    EXPECT_EQ(m.GetFloat("_Progress", -1.f), -1.f);
    m.SetFloat("_Progress", 0.25f);
    // Setting the same id again replaces the value instead of adding a second entry.
    m.SetFloat("_Progress", 0.75f);
    EXPECT_EQ(m.GetFloat("_Progress"), 0.75f);
    EXPECT_EQ(m.Floats().size(), 1u);
    EXPECT_GT(m.Version(), v0);
}

TEST(Material, TextureOffsetScrollsWithTimeAndWraps) {
    Material m;
    m.SetTextureOffset({0.f, 0.5f});
    // The offset is 0.5 + 0.25 * time, wrapped into the range from 0 up to but not including 1.
    // Time 2 gives 1.0, which wraps to 0, and time -1 gives 0.25. At 1000001 seconds the sum is
    // 250000.75, which wraps to 0.75.
    m.SetTextureScrollSpeed({0.f, 0.25f});
    EXPECT_FLOAT_EQ(m.TextureOffsetAt(1.0).y, 0.75f);
    EXPECT_FLOAT_EQ(m.TextureOffsetAt(2.0).y, 0.f);
    EXPECT_FLOAT_EQ(m.TextureOffsetAt(-1.0).y, 0.25f);
    EXPECT_FLOAT_EQ(m.TextureOffsetAt(1e6 + 1.0).y, 0.75f); // a long session keeps its precision
}

TEST(Material, CloneIsIndependent) {
    auto original = Material::Create("Skin", glm::vec4(1.f));
    original->SetFloat("_Glow", 1.f);
    auto copy = original->Clone();
    // The clone took the float values along, but from here on a colour change must not travel back
    // to the original.
    copy->SetColor(glm::vec4(0.f));
    EXPECT_EQ(copy->Name(), "Skin (Instance)");
    EXPECT_EQ(copy->GetFloat("_Glow"), 1.f);
    EXPECT_EQ(original->Color(), glm::vec4(1.f));
}

TEST(Renderer, OverridesWinOverTheSharedMaterialUntilCleared) {
    auto shared = Material::Create("Shared", glm::vec4(0.2f));
    auto& a = GameObject::Create("a").AddComponent<MeshRenderer>();
    auto& b = GameObject::Create("b").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    // Overrides belong to the renderer, not the material, so b keeps showing the shared colour.
    a.SetColorOverride(glm::vec4(1.f, 0.f, 0.f, 1.f));
    a.SetFloatOverride("_Progress", 0.5f);
    EXPECT_EQ(a.EffectiveColor(), glm::vec4(1.f, 0.f, 0.f, 1.f));
    EXPECT_EQ(b.EffectiveColor(), glm::vec4(0.2f));
    EXPECT_EQ(a.EffectiveFloat("_Progress"), 0.5f);

    shared->SetColor(glm::vec4(0.4f)); // a shared change reaches every user without an override
    EXPECT_EQ(b.EffectiveColor(), glm::vec4(0.4f));

    MaterialPropertyBlock saved;
    // The overrides have to be copied out before they are cleared. The saved block must survive
    // the clear so that it can be set again.
    a.GetPropertyBlock(saved);
    a.ClearOverrides();
    EXPECT_FALSE(a.HasPropertyBlock());
    EXPECT_EQ(a.EffectiveColor(), glm::vec4(0.4f));
    a.SetPropertyBlock(saved);
    EXPECT_EQ(a.EffectiveFloat("_Progress"), 0.5f);
    EXPECT_EQ(a.EffectiveFloat("_Missing", 7.f), 7.f);
}

TEST(Renderer, UniqueMaterialCopiesOnceAndLeavesOtherUsersAlone) {
    auto shared = Material::Create("Rainbow");
    auto& a = GameObject::Create("a").AddComponent<MeshRenderer>();
    auto& b = GameObject::Create("b").AddComponent<MeshRenderer>();
    a.SetSharedMaterial(shared);
    b.SetSharedMaterial(shared);

    // The first call gives this renderer its own copy, and later calls return that same copy. The
    // write must therefore miss both the shared material and b.
    Material& mine = a.UniqueMaterial();
    mine.SetFloat("_Progress", 1.f);
    EXPECT_EQ(&a.UniqueMaterial(), &mine);
    EXPECT_FALSE(shared->HasFloat("_Progress"));
    EXPECT_EQ(b.GetMaterial(), shared.get());

    auto& empty = GameObject::Create("c").AddComponent<MeshRenderer>();
    EXPECT_EQ(empty.GetMaterial(), nullptr);
    // With no material to copy, UniqueMaterial has to supply a new one so that the returned
    // reference is valid.
    empty.UniqueMaterial().SetColor(glm::vec4(0.f));
    EXPECT_NE(empty.GetMaterial(), nullptr);
}

TEST(MeshRenderer, WorldBoundsFollowTheTransformAndTheMesh) {
    auto& go = GameObject::Create("box");
    auto& r = go.AddComponent<MeshRenderer>();
    // Without a mesh the bounds have zero size.
    EXPECT_EQ(r.LocalBounds().Size(), glm::vec3(0.f));
    r.SetMesh(PrimitiveMeshes::Get(PrimitiveType::Cube));
    // The unit cube becomes 2 long on X, and the quarter turn about Y then swaps its X and Z
    // extents.
    go.GetTransform().SetLocalScale({2.f, 1.f, 1.f});
    go.GetTransform().SetPosition({10.f, 0.f, 0.f});
    go.GetTransform().SetEulerAngles({0.f, 90.f, 0.f});
    const Bounds world = r.WorldBounds();
    EXPECT_NEAR(world.center.x, 10.f, 1e-5f);
    EXPECT_NEAR(world.Size().x, 1.f, 1e-5f); // the long side turned onto Z
    EXPECT_NEAR(world.Size().z, 2.f, 1e-5f);

    r.SetMesh(PrimitiveMeshes::Get(PrimitiveType::Plane));
    // Still 10 and not 20: local bounds come from the mesh alone and ignore the scale of 2 set
    // above.
    EXPECT_NEAR(r.LocalBounds().Size().x, 10.f, 1e-5f);
}

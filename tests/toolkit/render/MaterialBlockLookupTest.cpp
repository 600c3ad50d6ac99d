/*
 * Exercises per-renderer property overrides from the moment they are queued until they are
 * dropped. The Set calls only record a change, and a later pass, run by hand through Apply or by
 * the engine after Init, writes the recorded blocks to the renderers. The lookup is reached
 * through static calls alone, so the exact values expected of PendingCount and KeptCount hold only
 * if it starts each test empty. Several tests end a frame between queuing and applying, because a
 * renderer's destruction takes effect only at EndOfFrame.
 */
#include "toolkit/render/MaterialBlockLookup.h"

#include "platform/engine/Engine.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "toolkit/render/ShaderConst.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

using namespace stopgo;
using platform::GameObject;
using platform::MeshRenderer;
using platform::PropertyId;
using platform::Renderer;
using platform::SceneManager;
using toolkit::MaterialBlockLookup;
using toolkit::ShaderConst;

namespace {
constexpr glm::vec4 kRed{1, 0, 0, 1};
constexpr glm::vec4 kBlue{0, 0, 1, 1};
const PropertyId kGlow{"_Glow"};

MeshRenderer& NewRenderer(const char* name = "renderer") {
    return GameObject::Create(name).AddComponent<MeshRenderer>();
}

// Reads the block held by the renderer itself, not the lookup's copy, so nullopt means that no
// colour override has reached it.
std::optional<glm::vec4> AppliedColor(const Renderer& renderer) {
    return renderer.PropertyBlock().GetColor(ShaderConst::Color);
}

// Changes the colour from inside the frame's per-frame phase, as the character model does.
class Tinter final : public platform::Component {
public:
    Renderer* target = nullptr;
    glm::vec4 color{0.f};

protected:
    // Queues the current colour again on every Step, so a test changes the tint just by assigning
    // color between steps.
    void Update() override { MaterialBlockLookup::SetColor(target, ShaderConst::Color, color); }
};
} // namespace

TEST(MaterialBlockLookup, ChangesWaitForThePassAndSeveralInAFrameApplyOnceWithTheLast) {
    auto& renderer = NewRenderer();
    MaterialBlockLookup::SetColor(&renderer, ShaderConst::Color, kRed);
    MaterialBlockLookup::SetColor(&renderer, ShaderConst::Color, kBlue);
    MaterialBlockLookup::SetFloat(&renderer, kGlow, 0.5f);
    EXPECT_FALSE(renderer.HasPropertyBlock()) << "nothing reaches the renderer before the pass";
    // Three changes to one renderer give a count of 1: what is counted is renderers waiting, not
    // changes.
    EXPECT_EQ(MaterialBlockLookup::PendingCount(), 1u);

    MaterialBlockLookup::Apply();
    EXPECT_EQ(AppliedColor(renderer), kBlue);
    // The float survives the two colour writes because a later value replaces only the same
    // property in the block.
    EXPECT_EQ(renderer.PropertyBlock().GetFloat(kGlow), 0.5f);
    EXPECT_EQ(MaterialBlockLookup::PendingCount(), 0u);
}

TEST(MaterialBlockLookup, TheEnginePassAppliesTheFramesChangesBeforeItEnds) {
    platform::Engine engine;
    // Hooks the pass into the engine's frame, which is why this test never calls Apply itself.
    MaterialBlockLookup::Init(engine);
    auto& renderer = NewRenderer();
    auto& tinter = GameObject::Create("tinter").AddComponent<Tinter>();
    tinter.target = &renderer;
    tinter.color = kRed;

    engine.Step(1 / 60.f);
    EXPECT_EQ(AppliedColor(renderer), kRed) << "a change made during Update shows in the same frame";
    tinter.color = kBlue;
    engine.Step(1 / 60.f);
    EXPECT_EQ(AppliedColor(renderer), kBlue);
}

TEST(MaterialBlockLookup, ListsTintEveryRendererAndSkipNulls) {
    auto& a = NewRenderer("a");
    auto& b = NewRenderer("b");
    // The null sits in the middle so that b proves the walk goes on past it instead of stopping
    // there.
    const std::vector<Renderer*> renderers{&a, nullptr, &b};
    MaterialBlockLookup::SetColor(renderers, ShaderConst::Color, kRed);
    MaterialBlockLookup::SetFloat(renderers, kGlow, 2.f);
    MaterialBlockLookup::Apply();
    EXPECT_EQ(AppliedColor(a), kRed);
    EXPECT_EQ(AppliedColor(b), kRed);
    EXPECT_EQ(b.PropertyBlock().GetFloat(kGlow), 2.f);
}

TEST(MaterialBlockLookup, ARendererDestroyedBeforeThePassHasItsBlockDropped) {
    auto& doomed = NewRenderer("doomed");
    auto& kept = NewRenderer("kept");
    MaterialBlockLookup::SetColor(&doomed, ShaderConst::Color, kRed);
    MaterialBlockLookup::SetColor(&kept, ShaderConst::Color, kBlue);
    SceneManager::Destroy(&doomed.GetGameObject());
    // Carries out the destruction while the red change is still queued, so Apply meets an entry
    // whose renderer is gone.
    SceneManager::EndOfFrame();

    MaterialBlockLookup::Apply();
    EXPECT_EQ(AppliedColor(kept), kBlue);
    // Two blocks were made and one is left, so the pass removed the dead renderer's block as well
    // as skipping it.
    EXPECT_EQ(MaterialBlockLookup::KeptCount(), 1u);
}

TEST(MaterialBlockLookup, ANewRendererInADestroyedOnesSlotStartsWithoutItsOverrides) {
    auto& object = GameObject::Create("character");
    auto& old = object.AddComponent<MeshRenderer>();
    MaterialBlockLookup::SetColor(&old, ShaderConst::Color, kRed);
    MaterialBlockLookup::Apply();
    // Copied out now, because old is a dangling reference once EndOfFrame has run.
    const auto oldId = old.Id();
    // Destroys the component alone. The object lives on and takes the replacement below.
    SceneManager::Destroy(&old);
    SceneManager::EndOfFrame();

    auto& replacement = object.AddComponent<MeshRenderer>();
    // Both renderers share the index, so a lookup that went by index alone would hand the old red
    // block to the new one.
    ASSERT_EQ(replacement.Id().index, oldId.index) << "the scenario needs the slot reused";
    MaterialBlockLookup::SetFloat(&replacement, kGlow, 1.f);
    MaterialBlockLookup::Apply();
    EXPECT_EQ(AppliedColor(replacement), std::nullopt);
    EXPECT_EQ(replacement.PropertyBlock().GetFloat(kGlow), 1.f);
}

TEST(MaterialBlockLookup, ResetTakesTheOverridesOffAtOnceAndALaterSetBringsThemBack) {
    auto& renderer = NewRenderer();
    const std::vector<Renderer*> renderers{&renderer};
    MaterialBlockLookup::SetColor(&renderer, ShaderConst::Color, kRed);
    MaterialBlockLookup::Apply();

    MaterialBlockLookup::ResetBlock(renderers);
    EXPECT_FALSE(renderer.HasPropertyBlock());
    // Another pass with nothing new queued must not put the kept block back.
    MaterialBlockLookup::Apply();
    EXPECT_FALSE(renderer.HasPropertyBlock());

    // Only the float is set here. The red expected below can come only from the block that was
    // kept through the reset.
    MaterialBlockLookup::SetFloat(&renderer, kGlow, 3.f);
    MaterialBlockLookup::Apply();
    EXPECT_EQ(AppliedColor(renderer), kRed) << "the kept block comes back with the new value";
    EXPECT_EQ(renderer.PropertyBlock().GetFloat(kGlow), 3.f);
}

TEST(MaterialBlockLookup, AResetAfterAChangeInTheSameFrameHolds) {
    auto& renderer = NewRenderer();
    const std::vector<Renderer*> renderers{&renderer};
    MaterialBlockLookup::SetColor(&renderer, ShaderConst::Color, kRed);
    // The colour is still pending at this point, so the reset has to cancel the queued write too,
    // or Apply would bring the override straight back.
    MaterialBlockLookup::ResetBlock(renderers);
    MaterialBlockLookup::Apply();
    EXPECT_FALSE(renderer.HasPropertyBlock());

    MaterialBlockLookup::SetColor(&renderer, ShaderConst::Color, kBlue); // queued again after the reset
    MaterialBlockLookup::Apply();
    EXPECT_EQ(AppliedColor(renderer), kBlue);
}

TEST(MaterialBlockLookup, BlocksOfDestroyedRenderersAreSweptAsTheLookupGrows) {
    for (int i = 0; i < 200; ++i) {
        auto& renderer = NewRenderer();
        MaterialBlockLookup::SetColor(&renderer, ShaderConst::Color, kRed);
        MaterialBlockLookup::Apply();
        SceneManager::Destroy(&renderer.GetGameObject());
        SceneManager::EndOfFrame();
        // Never queued again, so only the sweep can drop them.
    }
    // Without a sweep the 200 rounds would leave 200 blocks. The loose bound leaves open when
    // exactly the sweep runs.
    EXPECT_LT(MaterialBlockLookup::KeptCount(), 100u);
}

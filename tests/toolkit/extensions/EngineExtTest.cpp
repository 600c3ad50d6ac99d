/*
 * Checks the EngineExt helpers for activity, rotation, layers, colours, ids and component lookup.
 * Tests that need a scene build small object trees from the probe components, and tests of error
 * reports read them through a log sink held for the length of the test. Where random values
 * matter, the shared source is seeded first so that the outcome repeats.
 */
#include "toolkit/extensions/EngineExt.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <string>
#include <vector>

using namespace stopgo;
using platform::GameObject;
using platform::SceneManager;
using toolkit::EngineExt;

namespace {
// Two empty component types, so that a lookup for one can be shown to miss objects that carry only
// the other.
class Probe final : public platform::Component {};
class OtherProbe final : public platform::Component {};

// Collects error lines while it lives. The sink captures this object's address, so it must stay
// where it was constructed and not be copied; the destructor removes the sink before the vector
// goes.
struct Lines {
    std::vector<std::string> errors;
    Lines() {
        platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
    }
    ~Lines() { platform::Log::SetSink({}); }
};

struct HexCase {
    const char* text;
};
class EngineExtBadHex : public testing::TestWithParam<HexCase> {};
} // namespace

TEST(EngineExt, IsActiveIsFalseForMissingDestroyedInactiveOrDisabledComponents) {
    // The casts choose the overload, since a bare nullptr would not say whether a component or an
    // object is meant.
    EXPECT_FALSE(EngineExt::IsActive(static_cast<const platform::Component*>(nullptr)));
    EXPECT_FALSE(EngineExt::IsActive(static_cast<const GameObject*>(nullptr)));

    auto& parent = GameObject::Create("parent");
    auto& child = GameObject::Create("child", &parent.GetTransform());
    auto& probe = child.AddComponent<Probe>();
    EXPECT_TRUE(EngineExt::IsActive(&probe));
    EXPECT_TRUE(EngineExt::IsActive(&child));

    // Disabling a component affects only that component, while deactivating the parent below makes
    // both the child and its probe inactive.
    probe.SetEnabled(false);
    EXPECT_FALSE(EngineExt::IsActive(&probe));
    EXPECT_TRUE(EngineExt::IsActive(&child));
    probe.SetEnabled(true);
    parent.SetActive(false);
    EXPECT_FALSE(EngineExt::IsActive(&probe));
    EXPECT_FALSE(EngineExt::IsActive(&child)) << "inactive in the hierarchy";
    parent.SetActive(true);

    // The references are taken while the objects live. Destroying the parent takes the child with
    // it, and from then on they must read as inactive, where a raw pointer would dangle.
    const platform::Ref<Probe> ref(probe);
    const platform::Ref<GameObject> objectRef(child);
    EXPECT_TRUE(EngineExt::IsActive(ref));
    SceneManager::Destroy(&parent);
    SceneManager::EndOfFrame();
    EXPECT_FALSE(EngineExt::IsActive(ref));
    EXPECT_FALSE(EngineExt::IsActive(objectRef));
}

TEST(EngineExt, ClampXAxisLimitsThePitchAndKeepsAPitchInRange) {
    const glm::quat steep = platform::Transform::QuatFromEuler({60, 0, 0});
    // Normalised before measuring, so the test does not demand a unit quaternion from ClampXAxis.
    const glm::quat clamped = glm::normalize(EngineExt::ClampXAxis(steep, -30.f, 30.f));
    EXPECT_NEAR(platform::Transform::EulerFromQuat(clamped).x, 30.f, 1e-3f);

    const glm::quat gentle = platform::Transform::QuatFromEuler({-20, 0, 0});
    const glm::quat kept = glm::normalize(EngineExt::ClampXAxis(gentle, -30.f, 30.f));
    // For unit quaternions a dot product near 1 means the same rotation, so a pitch of -20 inside
    // the range -30 to 30 passes through.
    EXPECT_NEAR(glm::dot(kept, gentle), 1.f, 1e-5f);

    const glm::quat halfTurn(0.f, 1.f, 0.f, 0.f); // w == 0: nothing to divide by
    // A half turn about x lies outside the range, yet it is returned unchanged.
    EXPECT_EQ(EngineExt::ClampXAxis(halfTurn, -30.f, 30.f), halfTurn);
}

TEST(EngineExt, LayerMasks) {
    const platform::LayerMask mask = platform::LayerMask::FromLayer(5);
    EXPECT_TRUE(EngineExt::Contains(mask, 5));
    EXPECT_FALSE(EngineExt::Contains(mask, 4));
    EXPECT_EQ(EngineExt::MaskToLayer(mask), 5);
    // Layer 31 would be the sign bit of a signed 32-bit mask, so it checks the upper end; an empty
    // mask has no layer and gives -1.
    EXPECT_EQ(EngineExt::MaskToLayer(platform::LayerMask::FromLayer(31)), 31);
    EXPECT_EQ(EngineExt::MaskToLayer(platform::LayerMask()), -1);
}

TEST(EngineExt, HexToColorReadsSixDigitsWithOpaqueAlpha) {
    // Each pair of digits is one channel divided by 255: 80 is 128, giving 128/255, and 0a in the
    // next line is 10. Lower case digits are accepted.
    EXPECT_EQ(EngineExt::HexToColor("FF8000"), glm::vec4(1.f, 128 / 255.f, 0.f, 1.f));
    EXPECT_EQ(EngineExt::HexToColor("00ff0a"), glm::vec4(0.f, 1.f, 10 / 255.f, 1.f));
}

TEST_P(EngineExtBadHex, IsLoggedAndGivesWhite) {
    Lines lines;
    EXPECT_EQ(EngineExt::HexToColor(GetParam().text), glm::vec4(1.f));
    EXPECT_EQ(lines.errors.size(), 1u);
}

// Empty, too short, led by a hash sign, not hexadecimal, too long, and six characters long with a
// space among them.
INSTANTIATE_TEST_SUITE_P(Texts, EngineExtBadHex,
                         testing::Values(HexCase{""}, HexCase{"FFF"}, HexCase{"#FF0000"}, HexCase{"GG0000"},
                                         HexCase{"FF00001"}, HexCase{"FF 000"}));

TEST(EngineExt, ColorMoveTowardsStepsEachChannel) {
    // Red rises from 0 to 0.25 and green falls from 1 to 0.75. Blue is only 0.05 from its target,
    // less than the step, so it lands on 0.55 without overshooting.
    EXPECT_EQ(EngineExt::MoveTowards({0, 1, 0.5f, 1}, {1, 0, 0.55f, 1}, 0.25f),
              glm::vec4(0.25f, 0.75f, 0.55f, 1));
}

TEST(EngineExt, UniqueIdsAreNamedGuidsDrawnFromTheSeededSource) {
    auto& object = GameObject::Create("Coin");
    platform::Random::SetSeed(9);
    const std::string id = EngineExt::GenerateUniqueId(object);
    // Five characters for "Coin_" and 36 for the guid: 32 hexadecimal digits and four hyphens.
    ASSERT_EQ(id.size(), 5u + 36u);
    EXPECT_EQ(id.substr(0, 5), "Coin_");
    const std::string guid = id.substr(5);
    for (std::size_t i = 0; i < guid.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23) {
            EXPECT_EQ(guid[i], '-') << guid;
        } else {
            EXPECT_NE(std::string("0123456789abcdef").find(guid[i]), std::string::npos) << guid;
        }
    }
    EXPECT_EQ(guid[14], '4') << "version 4";
    // Each call draws further from the source, so the same object gets a different id until the
    // seed is set again.
    EXPECT_NE(EngineExt::GenerateUniqueId(object), id);
    platform::Random::SetSeed(9);
    EXPECT_EQ(EngineExt::GenerateUniqueId(object), id) << "a replay gives the same ids";
}

TEST(EngineExt, UniqueIdByNameAppendsAnInteger) {
    auto& object = GameObject::Create("Gate");
    const std::string id = EngineExt::GenerateUniqueIdByName(object);
    ASSERT_EQ(id.substr(0, 5), "Gate_");
    // The text after the five characters of "Gate_" must parse as an integer; its value is left
    // open.
    EXPECT_TRUE(platform::NumberText::ParseInt(id.substr(5)).has_value()) << id;
}

TEST(EngineExt, GetAddComponentAddsOnlyWhenMissing) {
    auto& object = GameObject::Create("object");
    Probe& added = EngineExt::GetAddComponent<Probe>(object);
    EXPECT_EQ(&EngineExt::GetAddComponent<Probe>(object), &added);
    std::vector<Probe*> probes;
    object.GetComponents(probes);
    EXPECT_EQ(probes.size(), 1u);
    // Unlike GetAddComponent, AddComponent adds a second Probe even though the object already has
    // one.
    EXPECT_NE(&EngineExt::AddComponent<Probe>(object), &added);
}

TEST(EngineExt, GetComponentInParentSkipsInactiveObjectsUnlessAsked) {
    auto& root = GameObject::Create("root");
    auto& rootProbe = root.AddComponent<Probe>();
    auto& middle = GameObject::Create("middle", &root.GetTransform());
    auto& middleProbe = middle.AddComponent<Probe>();
    auto& leaf = GameObject::Create("leaf", &middle.GetTransform());
    // The leaf has no Probe of its own, so the search climbs and stops at the nearest ancestor
    // that has one.
    EXPECT_EQ(EngineExt::GetComponentInParent<Probe>(leaf, false), &middleProbe);
    EXPECT_EQ(EngineExt::GetComponentInParent<OtherProbe>(leaf, true), nullptr);

    middle.SetActive(false);
    EXPECT_EQ(EngineExt::GetComponentInParent<Probe>(leaf, true), &middleProbe);
    // Skipping an inactive object does not end the search: it goes on past the middle to the root.
    EXPECT_EQ(EngineExt::GetComponentInParent<Probe>(leaf, false), &rootProbe)
        << "the inactive middle is skipped";
}

TEST(EngineExt, ComponentNamesPrefixSetUpErrors) {
    Lines lines;
    auto& probe = GameObject::Create("Player").AddComponent<Probe>();
    // The prefix is the type name, then the object's name in brackets, with a trailing space so
    // that a message can follow directly.
    EXPECT_EQ(EngineExt::ComponentName(probe), "Probe:: (Player) ");
    EXPECT_EQ(EngineExt::ComponentName("LevelsConfig", "Normal"), "LevelsConfig:: (Normal) ");
    EngineExt::ComponentNotAssigned(probe);
    EXPECT_EQ(lines.errors,
              std::vector<std::string>{"Probe:: (Player) Component not assigned in the inspector"});
}

TEST(EngineExt, RandomEnumValueCoversEveryValue) {
    enum class Side { Left, Middle, Right };
    platform::Random::SetSeed(1);
    std::vector<int> seen(3, 0);
    for (int i = 0; i < 300; ++i) {
        // The 3 is the number of values in Side and must match it, as must the size of seen.
        ++seen[static_cast<std::size_t>(EngineExt::RandomEnumValue<Side>(3))];
    }
    for (int count : seen) {
        // 300 draws over three values average 100 each, so more than 50 is a loose bound that
        // still catches a value that is missed or rarely drawn.
        EXPECT_GT(count, 50);
    }
}

/*
 * Checks the game's skin catalogue file and then its skins on a running player. The first tests
 * read the file from the resources and examine it as data: ids, templates, prices, looks and the
 * limbs the animator needs. The later ones run a headless game in which the real service selects a
 * skin, the player's character takes the matching model from a pool, and stepping frames drives
 * the animator. Their fixture depends on its set-up order, since the templates and the player must
 * exist before the service's Init selects the first skin.
 */
#include "features/characters/CharacterService.h"
#include "features/characters/SkinAnimator.h"
#include "features/characters/SkinLookReader.h"
#include "features/characters/SkinModels.h"
#include "frame/records/PlayerData.h"
#include "frame/runtime/UIRuntimeData.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/CharacterStaticData.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/StaticDataAssetPath.h"
#include "gameplay/input/InputController.h"
#include "gameplay/player/Character.h"
#include "gameplay/player/CharacterModel.h"
#include "gameplay/player/ICharacterSkinService.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerFactory.h"
#include "gameplay/player/PlayerTemplate.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSystem.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/di/Scope.h"
#include "platform/json/JsonRecord.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/spline/SplineComputer.h"
#include "support/HeadlessGame.h"
#include "toolkit/pooling/GenericPooler.h"
#include "toolkit/pooling/PoolingExt.h"
#include "toolkit/update/UpdateManager.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace stopgo::features {
namespace {

using types::CharacterData;

std::string CatalogueFile() {
    return std::string(frame::StaticDataAssetPath::CharacterStaticDataPath) +
           frame::StaticDataAssetPath::kExtension;
}

// Google Test's ASSERT macros need a function that returns void, so a missing file is reported
// with EXPECT. The empty object then lets the caller go on and fail in its own checks.
std::string CatalogueText() {
    const auto text = platform::Resources::LoadText(CatalogueFile());
    EXPECT_TRUE(text.has_value());
    return text.value_or("{}");
}

// The catalogue as the static data reads it.
frame::CharacterStaticData LoadCatalogue() {
    return platform::JsonRecord::Read(CatalogueText(), frame::CharacterStaticData{}, "CharacterStaticData");
}

// The pointers lead into the list passed in, so it has to outlive the result. The default skin is
// added by hand because AvailableCharacters leaves it out.
std::vector<const CharacterData*> AllSkins(const frame::CharacterList& list) {
    std::vector<const CharacterData*> skins{&list.DefaultCharacter};
    for (const CharacterData* skin : list.AvailableCharacters()) {
        skins.push_back(skin);
    }
    return skins;
}

// Collects error lines for as long as it lives. The sink is global and captures this object's
// address, so the destructor has to remove it, and a second instance takes the lines away from the
// first.
struct ErrorLines {
    ErrorLines() {
        platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error) {
                lines.emplace_back(line);
            }
        });
    }
    ~ErrorLines() { platform::Log::SetSink(nullptr); }
    std::vector<std::string> lines;
};

TEST(SkinCatalogueTest, HoldsAtLeast45UniqueSkinsOverEveryRarityAndPricing) {
    // Kept in a local because the skin pointers gathered next lead into it. Taken from the
    // temporary, they would dangle after that statement.
    const frame::CharacterList list = LoadCatalogue().CharacterList;
    const auto skins = AllSkins(list);
    EXPECT_GE(list.AvailableCharacters().size(), 45u);
    std::set<std::string> ids, templates;
    std::set<int> rarities, pricings;
    for (const CharacterData* skin : skins) {
        EXPECT_TRUE(ids.insert(skin->Id).second) << skin->Id;
        EXPECT_TRUE(templates.insert(skin->ModelTemplate).second) << skin->ModelTemplate;
        EXPECT_GT(skin->Cost, 0) << skin->Id;
        rarities.insert(static_cast<int>(skin->Rarity));
        pricings.insert(static_cast<int>(skin->Pricing));
    }
    // Equality works in both directions: each of the four rarities is used by some skin, and no
    // skin carries a number outside them.
    EXPECT_EQ(rarities, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(pricings, (std::set<int>{0, 1}));
    // After the first level the default skin alternates between these sets, which takes two
    // different default colours. Float vectors are used because they already have the ordering
    // that std::set needs.
    std::set<std::vector<float>> colours;
    for (const auto& set : list.DefaultColors) {
        colours.insert({set.DefaultColor.r, set.DefaultColor.g, set.DefaultColor.b, set.DefaultColor.a});
    }
    EXPECT_GE(colours.size(), 2u);
}

TEST(SkinCatalogueTest, KeepsEveryIdASavedRecordOrAnAchievementMayHold) {
    const frame::CharacterList list = LoadCatalogue().CharacterList;
    EXPECT_EQ(list.DefaultCharacter.Id, "default");
    // A saved skin whose id is gone is replaced by the default at Init, so renaming or removing
    // one of these would take away a player's choice.
    for (const char* id :
         {"ruby",          "coral",       "sunny",    "lime",     "mint",   "teal",      "sky",
          "ocean",         "indigo",      "violet",   "orchid",   "rose",   "peach",     "sand",
          "olive",         "forest",      "slate",    "charcoal", "snow",   "amber",     "neon_pink",
          "electric_blue", "toxic_green", "lava",     "glacier",  "sunset", "aurora",    "midnight",
          "bubblegum",     "emerald",     "cherry",   "lemon",    "grape",  "blueberry", "gold",
          "silver",        "bronze",      "obsidian", "plasma",   "galaxy", "rainbow",   "phoenix",
          "turtle",        "knight",      "crab",     "ninja",    "robot",  "astronaut"}) {
        EXPECT_TRUE(list.Contains(id)) << id;
    }
}

TEST(SkinCatalogueTest, EverySkinHasALookOfItsOwnReadWithoutAnError) {
    ErrorLines errors;
    const auto entries = SkinLookReader::ReadCatalogue(CatalogueText(), CatalogueFile());
    // The streamed text is evaluated only when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(errors.lines.empty()) << errors.lines.front();
    // The temporary catalogue lives to the end of this statement, long enough to be counted. A
    // skin that names no template gets no entry, so equal counts mean that none was dropped.
    EXPECT_EQ(entries.size(), AllSkins(LoadCatalogue().CharacterList).size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        SCOPED_TRACE(entries[i].SkinId);
        if (i > 0) {
            EXPECT_FALSE(entries[i].Look.Accessory.empty()); // only the default skin is plain
        }
        // Comparing only with earlier entries checks each pair once: the third entry against the
        // first and the second.
        for (std::size_t j = 0; j < i; ++j) {
            EXPECT_FALSE(entries[i].Look == entries[j].Look) << "looks like " << entries[j].SkinId;
        }
    }
}

TEST(SkinCatalogueTest, EverySkinsTemplateBuildsAModelWithLimbsForTheAnimator) {
    SkinModels::RegisterTemplates();
    const frame::CharacterList list = LoadCatalogue().CharacterList;
    for (const CharacterData* skin : AllSkins(list)) {
        SCOPED_TRACE(skin->Id);
        ASSERT_TRUE(platform::Templates::Has(skin->ModelTemplate));
        platform::GameObject* model = platform::Templates::Instantiate(skin->ModelTemplate);
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model->GetComponent<gameplay::CharacterModel>(), nullptr);
        auto* animator = model->GetComponent<platform::Animator>();
        ASSERT_NE(animator, nullptr);
        // Comparing addresses shows that the skins share one controller instead of building one
        // each.
        EXPECT_EQ(animator->Controller(), SkinAnimator::Controller().get());
        for (const char* limb : {"Rig/LegL", "Rig/LegR", "Rig/Torso/ArmL", "Rig/Torso/ArmR"}) {
            const platform::Transform* pivot = model->GetTransform().Find(limb);
            ASSERT_NE(pivot, nullptr) << limb;
            EXPECT_EQ(pivot->ChildCount(), 1u) << limb; // the limb hangs from its pivot
        }
    }
}

class CatalogueData final : public frame::IStaticDataService {
public:
    const frame::CharacterStaticData& CharacterStaticData() const override { return characters; }
    void Load() override {}
    // Loaded for each fixture and then open to change: one test appends a skin of its own.
    frame::CharacterStaticData characters = LoadCatalogue();
};

// The real player on a straight road, wearing the catalogue's skins through the real service.
class SkinRunTest : public ::testing::Test {
protected:
    SkinRunTest() {
        toolkit::UpdateManager::Init(game.GetEngine());
        frame::Data::GameValues::SetData(frame::Data::Progress::PlayerData{});
        frame::Data::GameValues::SetAlreadyStartInThisSession(true);
        frame::UIRuntimeData::SetGameUIEnabled(true);
        SkinModels::RegisterTemplates();
        gameplay::PlayerTemplate::Register();
        // The factory builds the player from this scope, so the service has to be registered
        // beforehand.
        scope.RegisterInstance<gameplay::ICharacterSkinService>(service);
        platform::GameObject::Create("Input").AddComponent<gameplay::InputController>();
        platform::GameObject::Create("Poolers").AddComponent<toolkit::GenericPooler>();
        auto& road = platform::GameObject::Create("Road").AddComponent<platform::SplineComputer>();
        road.LocalSpline().SetType(platform::SplineType::Linear);
        for (auto [z, type] : {std::pair{0.f, 0}, {10.f, 1}, {3000.f, 2}, {3100.f, 3}, {3200.f, 0}}) {
            platform::SplinePoint point;
            point.position = {0.f, 0.f, z};
            point.type = type;
            road.AddPoint(point);
        }
        player = gameplay::PlayerFactory(scope).CreatePlayer();
        player->SetSpline(&road);
        service.Init(); // selects the default skin: the character puts it on
        player->PlaceOnStart();
        player->Launch();
        game.Step();
    }

    // Looked up anew on each call, because a change of skin changes the model. The result is
    // dereferenced at once, so the path has to exist on the worn model.
    platform::Transform& Limb(const char* path) const {
        return *player->GetCharacter()->Model()->GetTransform().Find(path);
    }

    // Declared first, so that the engine is there before the other members and goes after them.
    test::HeadlessGame game;
    CatalogueData data;
    // Both handlers are null, so equipping a skin has to work with nobody to take the save
    // request.
    CharacterService service{data, nullptr, nullptr};
    platform::di::Scope scope{"skins"};
    gameplay::PlayerController* player = nullptr;
};

// The size of the turn away from rest, in degrees. The axis is dropped, so a leg swung 20 degrees
// forward or backward reads the same.
float Angle(const platform::Transform& t) {
    return glm::degrees(glm::angle(t.LocalRotation()));
}

TEST_F(SkinRunTest, WornSkinsSwingTheirLimbsWhileRunningAndOnlyBreatheWhenStopped) {
    // The animator does not depend on the look: one skin of each body shape is enough.
    for (const char* id : {"default", "ruby", "teal", "cherry", "silver"}) {
        SCOPED_TRACE(id);
        service.SetCharacter(id);
        // Holds only if the selection reached the character, and ends the test before the limbs of
        // a wrong model are measured.
        ASSERT_EQ(player->GetCharacter()->ModelTemplate(), service.CurrentCharacter()->ModelTemplate);
        game.Step(10);
        EXPECT_LT(Angle(Limb("Rig/LegL")), 0.5f);

        game.Press(game.ScreenCenter());
        // Two run cycles take 60 frames, so 30 frames cover about one and catch the leg at its
        // widest. More than ten different arm angles rule out a jump between a few fixed poses.
        float widest = 0.f;
        std::set<float> armAngles;
        for (int frame = 0; frame < 30; ++frame) {
            game.Step();
            widest = std::max(widest, Angle(Limb("Rig/LegL")));
            armAngles.insert(Angle(Limb("Rig/Torso/ArmR")));
        }
        EXPECT_GT(widest, 20.f);
        EXPECT_GT(armAngles.size(), 10u);
        EXPECT_GT(player->Speed(), 0.f);

        game.Release();
        // Gives the player time to stop and the legs time to return before the still pose is
        // recorded.
        game.Step(30);
        const glm::quat stoppedLeg = Limb("Rig/LegL").LocalRotation();
        float widestArm = 0.f;
        for (int frame = 0; frame < 60; ++frame) {
            game.Step();
            widestArm = std::max(widestArm, Angle(Limb("Rig/Torso/ArmL")));
            // The equality is exact: idling must not move the legs at all, while the arms may turn
            // by the idle angle plus a small margin.
            EXPECT_EQ(Limb("Rig/LegL").LocalRotation(), stoppedLeg);
        }
        EXPECT_EQ(player->Speed(), 0.f);
        EXPECT_LT(Angle(Limb("Rig/LegL")), 0.5f);
        EXPECT_LT(widestArm, SkinAnimator::kIdleArmDegrees + 0.5f) << "standing, the arms only sway";
    }
}

TEST_F(SkinRunTest, SwitchingSkinsReusesTheirModelsFromThePool) {
    service.SetCharacter("ruby");
    gameplay::CharacterModel* ruby = player->GetCharacter()->Model();
    service.SetCharacter("default");
    service.SetCharacter("ruby");
    EXPECT_EQ(player->GetCharacter()->Model(), ruby);
    // The default model is taken at Init, returned for ruby, taken again and returned once more.
    // One free element and none in use shows that no second copy was built.
    toolkit::GenericPool* pool = toolkit::PoolingExt::GenericPooler()->FindPool(
        data.characters.CharacterList.DefaultCharacter.ModelTemplate);
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->AvailableElementsCount(), 1u);
    EXPECT_EQ(pool->InUseElementsCount(), 0u);
}

TEST_F(SkinRunTest, ASkinWithAnUnknownModelTemplateIsWornWithThePlainModel) {
    // A copy, so that ruby stays as it is. The push_back below may move the list's storage, which
    // would leave earlier pointers into it invalid.
    CharacterData ghost = *service.GetCharacterDataById("ruby");
    ghost.Id = "ghost";
    ghost.ModelTemplate = "Skin_nowhere";
    data.characters.CharacterList.Characters.push_back(ghost);
    ErrorLines errors;
    // This second Init meets the new skin, puts the plain model under its missing template name
    // and logs one line that names both.
    service.Init();
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("'ghost'"), std::string::npos) << errors.lines[0];
    EXPECT_NE(errors.lines[0].find("Skin_nowhere"), std::string::npos) << errors.lines[0];

    service.SetCharacter("ghost");
    gameplay::CharacterModel* model = player->GetCharacter()->Model();
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->GetTransform().Find("Rig/Torso/BodyCentre/Accessory"), nullptr);
    EXPECT_EQ(model->TintedRenderers().size(), 5u); // the tinted body and four limbs
    EXPECT_EQ(model->Renderers().size(), 7u);       // and the two eyes
    EXPECT_NE(model->GetTransform().Find("Rig/LegL"), nullptr);
    game.Step(5);
    service.Init();
    EXPECT_EQ(errors.lines.size(), 1u); // covered once, not again at every initialisation
}

} // namespace
} // namespace stopgo::features

namespace stopgo::features {
namespace {

TEST_F(SkinRunTest, RunningSkinsPlayAFootstepAsEachFootLands) {
    std::vector<std::string> clips;
    game.Press(game.ScreenCenter());
    for (int frame = 0; frame < 60; ++frame) {
        game.Step();
        for (const platform::AudioVoice& voice : platform::AudioSystem::Voices()) {
            // A voice can sound for many frames, so it is counted only in the frame in which it
            // started. Otherwise one step would be counted again and again.
            if (voice.startFrame == platform::Time::FrameCount()) {
                clips.push_back(voice.clip->Name());
            }
        }
    }
    game.Release();
    // A second of running is two run cycles: a step per foot each.
    EXPECT_GE(std::count(clips.begin(), clips.end(), SkinModels::kFootstepClip), 3);
}

TEST_F(SkinRunTest, ModelsSideBySideIdleOutOfStep) {
    std::vector<platform::Transform*> torsos;
    for (int i = 0; i < 3; ++i) {
        platform::GameObject* model = platform::Templates::Instantiate("Skin_ruby");
        ASSERT_NE(model, nullptr);
        torsos.push_back(model->GetTransform().Find("Rig/Torso"));
    }
    game.Step(20);
    // A set drops equal values, so three heights remain only if the three torsos differ after the
    // same 20 frames.
    std::set<float> heights;
    for (const platform::Transform* torso : torsos) {
        heights.insert(torso->LocalPosition().y);
    }
    EXPECT_EQ(heights.size(), torsos.size()) << "each breathes at its own point of the loop";
}

} // namespace
} // namespace stopgo::features

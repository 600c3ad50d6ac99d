#include "features/characters/CharacterService.h"
#include "features/characters/SkinAnimator.h"
#include "features/characters/SkinModels.h"
#include "frame/records/PlayerData.h"
#include "frame/runtime/UIRuntimeData.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/CharacterStaticData.h"
#include "frame/staticdata/IStaticDataService.h"
#include "gameplay/input/InputController.h"
#include "gameplay/player/Character.h"
#include "gameplay/player/CharacterModel.h"
#include "gameplay/player/ICharacterSkinService.h"
#include "gameplay/player/PlayerController.h"
#include "gameplay/player/PlayerFactory.h"
#include "gameplay/player/PlayerTemplate.h"
#include "platform/core/Resources.h"
#include "platform/di/Scope.h"
#include "platform/json/JsonRecord.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/spline/SplineComputer.h"
#include "support/HeadlessGame.h"
#include "toolkit/pooling/GenericPooler.h"
#include "toolkit/pooling/PoolingExt.h"
#include "toolkit/update/UpdateManager.h"
#include "types/ControlPointTypeEnum.h"

#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include <set>
#include <string>
#include <vector>

namespace stopgo::features {
namespace {

using types::CharacterData;

frame::CharacterStaticData LoadCatalogue() {
    const auto text = platform::Resources::LoadText("Characters/CharacterStaticData.json");
    EXPECT_TRUE(text.has_value());
    return platform::JsonRecord::Read(text.value_or("{}"), frame::CharacterStaticData{},
                                      "CharacterStaticData");
}

TEST(SkinCatalogueTest, TheCatalogueCoversEveryRarityAndPricingWithAModelOfItsOwn) {
    SkinModels::RegisterTemplates();
    const frame::CharacterList list = LoadCatalogue().CharacterList;
    const auto skins = list.AvailableCharacters();
    EXPECT_GE(skins.size(), 12u);
    std::set<std::string> ids{list.DefaultCharacter.Id}, templates{list.DefaultCharacter.ModelTemplate};
    std::set<int> rarities, pricings;
    for (const CharacterData* skin : skins) {
        EXPECT_TRUE(ids.insert(skin->Id).second) << skin->Id;
        EXPECT_TRUE(templates.insert(skin->ModelTemplate).second) << skin->ModelTemplate;
        EXPECT_TRUE(platform::Templates::Has(skin->ModelTemplate)) << skin->ModelTemplate;
        EXPECT_GT(skin->Cost, 0);
        rarities.insert(static_cast<int>(skin->Rarity));
        pricings.insert(static_cast<int>(skin->Pricing));
    }
    EXPECT_TRUE(platform::Templates::Has(list.DefaultCharacter.ModelTemplate));
    EXPECT_EQ(rarities, (std::set<int>{0, 1, 2, 3}));
    EXPECT_EQ(pricings, (std::set<int>{0, 1}));
    // The skins the achievements and the daily-missions chapters give are in the catalogue.
    for (const char* id : {"turtle", "knight", "crab", "ninja", "robot", "astronaut"}) {
        EXPECT_TRUE(list.Contains(id)) << id;
    }
    std::set<std::vector<float>> colours;
    for (const auto& set : list.DefaultColors) {
        colours.insert({set.DefaultColor.r, set.DefaultColor.g, set.DefaultColor.b, set.DefaultColor.a});
    }
    EXPECT_GE(colours.size(), 2u);
}

class CatalogueData final : public frame::IStaticDataService {
public:
    const frame::CharacterStaticData& CharacterStaticData() const override { return characters; }
    void Load() override {}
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

    platform::Transform& Limb(const char* path) const {
        return *player->GetCharacter()->Model()->GetTransform().Find(path);
    }

    test::HeadlessGame game;
    CatalogueData data;
    CharacterService service{data, nullptr, nullptr};
    platform::di::Scope scope{"skins"};
    gameplay::PlayerController* player = nullptr;
};

float Angle(const platform::Transform& t) {
    return glm::degrees(glm::angle(t.LocalRotation()));
}

TEST_F(SkinRunTest, EverySkinSwingsItsLimbsWhileRunningAndStandsStillWhenStopped) {
    std::vector<std::string> ids{"default"};
    for (const CharacterData* skin : data.characters.CharacterList.AvailableCharacters()) {
        ids.push_back(skin->Id);
    }
    for (const std::string& id : ids) {
        SCOPED_TRACE(id);
        service.SetCharacter(id);
        ASSERT_EQ(player->GetCharacter()->ModelTemplate(), SkinModels::TemplateId(id));
        game.Step(10);
        const glm::quat restLeg = Limb("Rig/LegL").LocalRotation();
        EXPECT_LT(Angle(Limb("Rig/LegL")), 0.5f);

        game.Press(game.ScreenCenter());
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
        game.Step(30);
        const glm::quat stoppedLeg = Limb("Rig/LegL").LocalRotation();
        const glm::quat stoppedArm = Limb("Rig/Torso/ArmL").LocalRotation();
        game.Step(30);
        EXPECT_EQ(player->Speed(), 0.f);
        EXPECT_EQ(Limb("Rig/LegL").LocalRotation(), stoppedLeg);
        EXPECT_EQ(Limb("Rig/Torso/ArmL").LocalRotation(), stoppedArm);
        EXPECT_LT(Angle(Limb("Rig/LegL")), 0.5f);
        (void)restLeg;
    }
}

TEST_F(SkinRunTest, SwitchingSkinsReusesTheirModelsFromThePool) {
    service.SetCharacter("ruby");
    gameplay::CharacterModel* ruby = player->GetCharacter()->Model();
    service.SetCharacter("default");
    service.SetCharacter("ruby");
    EXPECT_EQ(player->GetCharacter()->Model(), ruby);
    toolkit::GenericPool* pool =
        toolkit::PoolingExt::GenericPooler()->FindPool(SkinModels::TemplateId("default"));
    ASSERT_NE(pool, nullptr);
    EXPECT_EQ(pool->AvailableElementsCount(), 1u);
    EXPECT_EQ(pool->InUseElementsCount(), 0u);
}

} // namespace
} // namespace stopgo::features

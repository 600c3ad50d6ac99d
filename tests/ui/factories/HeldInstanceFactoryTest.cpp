/*
 * Drives a factory that keeps one UI instance: the first GetOrCreate builds it from a registered
 * template under a root of the UI view, later calls hand back the same pointer, and a destroyed
 * instance is built anew. The fixture supplies the template id through fixed static data and
 * collects error lines through the log sink, so a missing template shows up as null plus one
 * logged line.
 */
#include "ui/factories/HeldInstanceFactory.h"

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "platform/core/Log.h"
#include "platform/di/Scope.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "ui/roots/UIRootView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;

namespace {

class TestPanel final : public platform::Component {};

class FixedStaticData final : public frame::IStaticDataService {
public:
    const frame::UIStaticData& UIStaticData() const override { return data; }
    void Load() override {}

    frame::UIStaticData data;
};

class HeldInstanceFactoryTest : public testing::Test {
protected:
    HeldInstanceFactoryTest() {
        // The factory member is already built when this body runs, so the test depends on the
        // template id being read at GetOrCreate and not in the factory's constructor.
        staticData.data.CurrencyPanelPrefab = "Test/Panel";
        platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
    }
    // The sink captures this, so it must be cleared before the errors vector goes away.
    ~HeldInstanceFactoryTest() override { platform::Log::SetSink({}); }

    platform::di::Scope scope;
    FixedStaticData staticData;
    std::vector<std::string> errors;
    ui::UIRootView& uiRoot = ui::UIRootView::Create();
    ui::HeldInstanceFactory<TestPanel> factory{scope,
                                               staticData,
                                               uiRoot,
                                               "TestFactory",
                                               &frame::UIStaticData::CurrencyPanelPrefab,
                                               &ui::UIRootView::CurrencyPanelRoot,
                                               "Panel"};
};

} // namespace

TEST_F(HeldInstanceFactoryTest, MakesTheInstanceOnceUnderItsRootAndAgainOnceItIsDestroyed) {
    platform::Templates::Register("Test/Panel", [](platform::GameObject& root) { root.AddComponent<TestPanel>(); });
    TestPanel* panel = factory.GetOrCreate();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetGameObject().Name(), "Panel");
    EXPECT_EQ(panel->GetTransform().Parent(), &uiRoot.CurrencyPanelRoot().GetTransform());
    EXPECT_EQ(factory.GetOrCreate(), panel);

    platform::SceneManager::Destroy(&panel->GetGameObject());
    // Finishes the destruction, so the next GetOrCreate meets a held instance that is gone.
    platform::SceneManager::EndOfFrame();
    TestPanel* remade = factory.GetOrCreate();
    ASSERT_NE(remade, nullptr);
    EXPECT_EQ(remade->GetTransform().Parent(), &uiRoot.CurrencyPanelRoot().GetTransform());
    EXPECT_EQ(platform::SceneManager::FindObjectsOfType<TestPanel>().size(), 1u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(HeldInstanceFactoryTest, AMissingTemplateGivesNullWithOneErrorLineNamingTheFactory) {
    EXPECT_EQ(factory.GetOrCreate(), nullptr);
    EXPECT_EQ(factory.GetOrCreate(), nullptr);
    // Two failed calls but one line: the second failure stays silent. The assert also guards the
    // front() calls below against an empty vector.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("[TestFactory]"), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find("Test/Panel"), std::string::npos) << errors.front();
}

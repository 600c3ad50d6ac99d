/*
 * Drives a factory that keeps one overlay outside the ordinary scenes: GetOrCreate loads the
 * static data, builds the overlay from its template without a parent in the persistent scene, and
 * returns that same object until it is destroyed. Fixed static data gives the template id and
 * counts loads, while the log sink gathers the errors that a missing template causes.
 */
#include "ui/overlays/PersistentOverlayFactory.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "platform/core/Log.h"
#include "platform/di/Scope.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;

namespace {

class TestOverlay final : public platform::Component {};

class FixedStaticData final : public frame::IStaticDataService {
public:
    const frame::UIStaticData& UIStaticData() const override { return data; }
    void Load() override { ++loads; }

    frame::UIStaticData data;
    // Counts Load calls, so the test can see that the factory asks for the data itself and does
    // not rely on someone having loaded it.
    int loads = 0;
};

class PersistentOverlayFactoryTest : public testing::Test {
protected:
    PersistentOverlayFactoryTest() {
        // Set after the factory member is constructed; the factory has to read the id through its
        // member pointer when it creates the overlay.
        staticData.data.WaitingScreenPrefab = "Test/Overlay";
        platform::Log::SetSink([this](platform::LogLevel level, std::string_view line) {
            if (level == platform::LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
    }
    ~PersistentOverlayFactoryTest() override { platform::Log::SetSink({}); }

    platform::di::Scope scope;
    FixedStaticData staticData;
    std::vector<std::string> errors;
    ui::PersistentOverlayFactory<TestOverlay> factory{scope, staticData, "TestFactory",
                                                      &frame::UIStaticData::WaitingScreenPrefab, "Overlay"};
};

} // namespace

TEST_F(PersistentOverlayFactoryTest, MakesTheOverlayOnceAtTheTopAndAgainOnceItIsDestroyed) {
    platform::Templates::Register("Test/Overlay",
                                  [](platform::GameObject& root) { root.AddComponent<TestOverlay>(); });
    TestOverlay* overlay = factory.GetOrCreate();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(staticData.loads, 1) << "the static data is loaded before the template id is read";
    EXPECT_EQ(overlay->GetGameObject().Name(), "Overlay");
    EXPECT_EQ(overlay->GetTransform().Parent(), nullptr);
    // Being in the persistent scene with no parent keeps the overlay's life apart from that of the
    // scene being played.
    EXPECT_EQ(overlay->GetGameObject().GetScene(), &platform::SceneManager::PersistentScene());
    EXPECT_EQ(factory.GetOrCreate(), overlay);

    platform::SceneManager::Destroy(&overlay->GetGameObject());
    platform::SceneManager::EndOfFrame();
    TestOverlay* remade = factory.GetOrCreate();
    ASSERT_NE(remade, nullptr);
    // Exactly one: the destroyed overlay is gone and the factory made a single replacement.
    EXPECT_EQ(platform::SceneManager::FindObjectsOfType<TestOverlay>().size(), 1u);
    EXPECT_TRUE(errors.empty());
}

TEST_F(PersistentOverlayFactoryTest, AMissingTemplateGivesNullWithOneErrorLineNamingTheFactory) {
    EXPECT_EQ(factory.GetOrCreate(), nullptr);
    EXPECT_EQ(factory.GetOrCreate(), nullptr);
    // The factory reports the missing template on the first failure and stays quiet on the second,
    // so repeated requests do not flood the log.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors.front().find("[TestFactory]"), std::string::npos) << errors.front();
    EXPECT_NE(errors.front().find("Test/Overlay"), std::string::npos) << errors.front();
}

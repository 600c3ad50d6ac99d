#include "integration/saveload/SaveStack.h"

#include "frame/bootstrap/ApplicationInitializer.h"
#include "frame/notifications/ILocalNotificationService.h"
#include "frame/services/IAdsService.h"
#include "frame/services/IAnalyticsService.h"
#include "frame/standins/InitOnlyStandIn.h"
#include "frame/standins/StandInAdMediationConsent.h"
#include "frame/standins/StandInInternetCheckingService.h"
#include "frame/standins/StandInSDKLoaderFactory.h"
#include "frame/standins/StandInUserConsentManager.h"
#include "frame/staticdata/IStaticDataService.h"

using namespace stopgo;
using namespace stopgo::integration::testing;

namespace {

class NoStaticData final : public frame::IStaticDataService {
public:
    void Load() override {}
};

// The application's start-up over the real save services and the games-platform stand-in; the
// services start-up reaches after the saved record are stand-ins.
class StartupConflictTest : public SaveStackTest {
protected:
    NoStaticData staticData;
    frame::StandInInternetCheckingService internet;
    frame::InitOnlyStandIn<frame::IAnalyticsService> analytics;
    frame::InitOnlyStandIn<frame::IAdsService> ads;
    frame::InitOnlyStandIn<frame::ILocalNotificationService> notifications;
    frame::StandInUserConsentManager consent;
    frame::StandInAdMediationConsent adConsent;
    frame::StandInSDKLoaderFactory sdkLoaders;
    frame::ApplicationInitializer initializer{staticData,  internet,      analytics, ads,       auth,
                                              coordinator, notifications, consent,   adConsent, sdkLoaders};
};

TEST_F(StartupConflictTest, StartUpWaitsForTheConflictChoiceAndGoesOnWithTheChosenRecord) {
    // A guest copy on the device and the account's copy in the cloud: owners differ.
    const PlayerData cloudRecord = Record(8, 2000, 12, "local-player", 300);
    const PlayerData localRecord = Record(3, 100, 2, "", 10);
    PutCloudCopy(cloudRecord);
    PutLocalCopy(localRecord);

    bool initialized = false;
    initializer.Init([&] { initialized = true; });
    ASSERT_TRUE(game.RunUntil([&] { return overlay.IsShowing(); }, 30));
    game.Step(300);
    EXPECT_FALSE(initialized);
    EXPECT_EQ(analytics.InitCount(), 0); // the steps after the synchronisation wait too
    EXPECT_EQ(overlay.CloudData()->Coins, 300);
    EXPECT_EQ(overlay.LocalData()->Coins, 10);

    ASSERT_TRUE(overlay.Choose(frame::SaveConflictChoice::Cloud));
    ASSERT_TRUE(game.RunUntil([&] { return initialized; }, 30));
    EXPECT_EQ(analytics.InitCount(), 1);
    EXPECT_EQ(GameValues::Data(), cloudRecord);

    // The first save after the choice goes out under the account, over both copies.
    coordinator.Save(nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(LocalCopy()->Coins, 300);
    EXPECT_EQ(CloudCopy()->Metadata.SaveVersion, 9);
}

TEST_F(StartupConflictTest, AnotherDevicesCopyIsSettledByThePlatformWithoutAsking) {
    // The platform itself settles a copy left by another device (the last known good one stays),
    // so only the cloud and local records are compared.
    const PlayerData cloudRecord = Record(8, 2000, 12, "local-player", 300);
    PutCloudCopy(cloudRecord);
    ASSERT_TRUE(
        platform::GamesPlatformSdk::PutConflictingCopy("player_data", platform::SavedGameData{'{', '}'}));
    Set("conflict", true); // and every later open finds one too
    bool initialized = false;
    initializer.Init([&] { initialized = true; });
    ASSERT_TRUE(game.RunUntil([&] { return initialized; }, 30));
    EXPECT_FALSE(overlay.IsShowing());
    EXPECT_EQ(GameValues::Data(), cloudRecord);
    coordinator.Save(nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CloudCopy()->Metadata.SaveVersion, 9);
}

} // namespace

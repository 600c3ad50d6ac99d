/*
 * Starts a game whose cloud save could not be loaded, then checks what happens when the player
 * signs in late or the network returns. A press on the restart saves, signs in, synchronises and
 * reloads the scene; the resync service reacts by itself to the network or a sign-in coming back.
 * It leaves the scene alone if progress is unchanged, and the scene is rebuilt if a newer cloud
 * copy wins. The fixture adds a switchable network, a recording overlay and a count of scene
 * builds to the shared save stack.
 */
#include "integration/saveload/SaveStack.h"

#include "frame/connectivity/CloudResyncService.h"
#include "frame/connectivity/IInternetCheckingService.h"
#include "frame/connectivity/LateAuthRestartService.h"
#include "frame/connectivity/SceneLoadService.h"
#include "frame/services/ILoadingOverlayService.h"
#include "platform/scene/SceneManager.h"

using namespace stopgo;
using namespace stopgo::integration::testing;

namespace {

class FakeInternet final : public frame::IInternetCheckingService {
public:
    void StartChecking() override {}
    bool InternetAvailable() const override { return online; }
    // Tests flip this directly. No notification is sent, so a change is noticed only when the
    // value is asked for again.
    bool online = true;
};

// Counts what the restart asks of the overlay; a hide can be left pending to see it kept.
class RecordingOverlay final : public frame::ILoadingOverlayService {
public:
    void ShowOverlay() override {
        ++shows;
        hidden = false;
    }
    // Only stores the callback and leaves the overlay marked as shown. A second call would replace
    // a hide that is still pending.
    void HideOverlay(std::function<void()> onHide) override { pendingHide = std::move(onHide); }
    bool IsOverlayHidden() const override { return hidden; }
    int shows = 0;
    bool hidden = true;
    std::function<void()> pendingHide;
};

class LateSignInTest : public SaveStackTest {
protected:
    void SetUp() override {
        SaveStackTest::SetUp();
        // Registers the game scene with a builder that only counts, so sceneBuilds says how many
        // times the scene was loaded.
        platform::SceneManager::RegisterScene(frame::SceneLoadService::kGameSceneName,
                                              [this](platform::Scene&) { ++sceneBuilds; });
    }

    // A start whose silent sign-in found no account: the cloud could not be loaded.
    void StartSignedOut(const PlayerData& localRecord) {
        // Stays set after this helper returns. It stops the silent sign-in only: the manual one
        // made by the restart still succeeds.
        Set("signedIn", false);
        bool answered = false;
        auth.Authenticate([&] { answered = true; });
        ASSERT_TRUE(game.RunUntil([&] { return answered; }, 5));
        PutLocalCopy(localRecord);
        ASSERT_TRUE(Synchronize());
        ASSERT_FALSE(coordinator.IsCloudLoaded());
    }

    FakeInternet internet;
    RecordingOverlay loadingOverlay;
    frame::SceneLoadService sceneLoad;
    // Shares the auth service and coordinator with the fixture, and comes before the resync
    // service, which takes it as an argument.
    frame::LateAuthRestartService restart{auth, coordinator, sceneLoad, loadingOverlay};
    // Tests never tell it to start; they only ask whether it is busy. It acts as the game's frames
    // run.
    frame::CloudResyncService resync{internet, auth, coordinator, restart};
    int sceneBuilds = 0;
};

TEST_F(LateSignInTest, TheRestartSavesSignsInSynchronisesAndReloadsTheSceneOnce) {
    // The arguments are save version, time in milliseconds, level, owner and coins, so this is
    // version 3 at level 2 with 10 coins.
    const PlayerData localRecord = Record(3, 100, 2, "", 10);
    StartSignedOut(localRecord);
    const int loadsBefore = countingCloud.loads;

    restart.ManuallyAuthenticateAndRestart();
    restart.ManuallyAuthenticateAndRestart(); // a second press while it runs
    EXPECT_TRUE(restart.IsRestarting());
    EXPECT_EQ(loadingOverlay.shows, 1);
    // No frame has run yet, so the step from version 3 to 4 comes from a save made inside the
    // first press, and the second press added none.
    EXPECT_EQ(LocalCopy()->Metadata.SaveVersion, 4) << "saved at once";
    ASSERT_TRUE(game.RunUntil([&] { return sceneBuilds > 0; }, 60));
    // Ten more frames give a wrongly started second reload the chance to show up before the builds
    // are counted.
    game.Step(10);

    EXPECT_EQ(sceneBuilds, 1);
    EXPECT_FALSE(restart.IsRestarting());
    EXPECT_TRUE(auth.IsAuthenticated());
    EXPECT_TRUE(coordinator.IsCloudLoaded());
    // The cloud was empty: the local record, now the account's, went up.
    ASSERT_TRUE(CloudCopy().has_value());
    EXPECT_EQ(CloudCopy()->Coins, 10);
    EXPECT_EQ(CloudCopy()->Metadata.OwnerId, "local-player");
    EXPECT_EQ(LocalCopy()->Metadata.OwnerId, "local-player");
    EXPECT_EQ(countingCloud.loads, loadsBefore + 1) << "one synchronisation, not one per press";
}

TEST_F(LateSignInTest, ACancelledSignInStillSynchronisesAndReloads) {
    StartSignedOut(Record(3, 100, 2, "", 10));
    // The sign-in now ends without an account. The restart has to finish anyway: the scene
    // reloads, the cloud stays unloaded and the 10 local coins are kept.
    Set("cancelManualSignIn", true);
    restart.ManuallyAuthenticateAndRestart();
    ASSERT_TRUE(game.RunUntil([&] { return sceneBuilds > 0; }, 60));
    EXPECT_FALSE(restart.IsRestarting());
    EXPECT_FALSE(auth.IsAuthenticated());
    EXPECT_FALSE(coordinator.IsCloudLoaded());
    EXPECT_EQ(GameValues::Data().Coins, 10);
}

TEST_F(LateSignInTest, AnOverlayStillOnScreenIsNotShownAgainSoItsPendingHideIsKept) {
    StartSignedOut(Record(3, 100, 2, "", 10));
    loadingOverlay.ShowOverlay();
    int hidden = 0;
    loadingOverlay.HideOverlay([&] { ++hidden; }); // the start-up's hide, not finished yet
    const int showsBefore = loadingOverlay.shows;
    restart.ManuallyAuthenticateAndRestart();
    // Checked before any frame runs, so this concerns only what the press itself does. The stored
    // hide must still be the start-up's, which running it proves.
    EXPECT_EQ(loadingOverlay.shows, showsBefore);
    ASSERT_TRUE(loadingOverlay.pendingHide);
    loadingOverlay.pendingHide();
    EXPECT_EQ(hidden, 1);
}

TEST_F(LateSignInTest, TheNetworkComingBackSynchronisesAgainAndUploadsThisRunsProgress) {
    SignIn();
    PutLocalCopy(Record(3, 100, 2, "local-player", 10));
    SetSwitch("fail", "open", true); // the start's load fails (offline)
    ASSERT_TRUE(Synchronize());
    ASSERT_FALSE(coordinator.IsCloudLoaded());
    GameValues::AddCoins(5);
    // While the cloud has not been loaded a save must not be uploaded, so the upload count stays
    // at zero.
    coordinator.Save(nullptr);
    EXPECT_EQ(countingCloud.uploads, 0);

    // The service has to see the network gone for some frames before it can see it return. No
    // further load is tried meanwhile, so the count stays at 1.
    internet.online = false;
    game.Step(3);
    EXPECT_EQ(countingCloud.loads, 1);
    // The failure is lifted before the network returns; otherwise the new synchronisation would
    // fail to load as well.
    SetSwitch("fail", "open", false);
    internet.online = true;
    ASSERT_TRUE(
        game.RunUntil([&] { return coordinator.IsCloudLoaded() && !resync.IsResynchronizing(); }, 30));
    ASSERT_TRUE(Settle());
    EXPECT_EQ(countingCloud.loads, 2);
    ASSERT_TRUE(CloudCopy().has_value());
    // The 10 coins of the local record plus the 5 earned while the cloud was out of reach.
    EXPECT_EQ(CloudCopy()->Coins, 15);
    EXPECT_EQ(sceneBuilds, 0) << "the same progress: the game goes on where it is";

    coordinator.Save(nullptr); // and from now on every save goes up
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CloudCopy()->Metadata.SaveVersion, LocalCopy()->Metadata.SaveVersion);
}

TEST_F(LateSignInTest, ANewerCloudCopySeenOnTheNetworksReturnWinsAndTheSceneStartsFromIt) {
    // Ahead of the local record in version, 20 against 3, and in time, level and coins, so it has
    // to win once it can be read.
    const PlayerData otherDevice = Record(20, kNowSeconds * 1000 + 5000, 9, "local-player", 400);
    PutCloudCopy(otherDevice);
    SignIn();
    PutLocalCopy(Record(3, 100, 2, "local-player", 10));
    SetSwitch("fail", "open", true);
    ASSERT_TRUE(Synchronize());
    // The cloud copy already exists, but its load failed, so the game starts from the local 10
    // coins.
    EXPECT_EQ(GameValues::Data().Coins, 10);

    internet.online = false;
    game.Step(2);
    SetSwitch("fail", "open", false);
    internet.online = true;
    ASSERT_TRUE(game.RunUntil([&] { return sceneBuilds > 0; }, 30));
    EXPECT_EQ(GameValues::Data().Coins, 400);
    EXPECT_EQ(GameValues::Data().CurrentLevel, 9);
    // Taking over other progress goes through the overlay and a scene reload, and the overlay is
    // shown just once for it.
    EXPECT_EQ(loadingOverlay.shows, 1);
}

TEST_F(LateSignInTest, ASignInComingBackSynchronisesAgain) {
    StartSignedOut(Record(3, 100, 2, "", 10));
    // Lets the resync service run while still signed out, so the sign-in that follows is a change.
    // The network stays on throughout and cannot be the trigger.
    game.Step(2);
    bool answered = false;
    auth.ManuallyAuthenticate([&] { answered = true; }); // signed in by other means than the restart
    ASSERT_TRUE(game.RunUntil([&] { return answered; }, 5));
    ASSERT_TRUE(
        game.RunUntil([&] { return coordinator.IsCloudLoaded() && !resync.IsResynchronizing(); }, 30));
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(CloudCopy().has_value());
    EXPECT_EQ(CloudCopy()->Metadata.OwnerId, "local-player");
    EXPECT_EQ(CloudCopy()->Coins, 10);
}

} // namespace

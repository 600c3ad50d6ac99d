/*
 * Checks the contract of the ad service used without a real ad network: a request is answered at
 * once, but reward and finish come on a later frame. Tests ask either through the service or
 * through the hub's signals, and the fixture writes every availability and watch report into one
 * list, so results and their order can be compared. Whether an ad is loaded, and how it ends, is
 * set through static functions before the request.
 */
#include "frame/standins/StandInAdsService.h"
#include "frame/hub/Hub.h"
#include "support/HeadlessGame.h"
#include "toolkit/update/UpdateManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using frame::StandInAdsService;
using frame::Data::Hub;
using stopgo::test::HeadlessGame;

namespace {

// The stand-in the result screens talk to, on a bare engine with the per-frame dispatch.
class StandInAdsServiceTest : public testing::Test {
protected:
    // The update dispatch is started while the engine is built, before the service is initialised;
    // the pending ad needs a frame to finish.
    HeadlessGame game{[](platform::Engine& engine) { toolkit::UpdateManager::Init(engine); }};
    StandInAdsService ads;
    std::vector<std::string> reports; // "<signal> <placement> <result>"
    platform::SubscriptionBag watches;
    int paid = 0;
    std::vector<bool> finished;

    void SetUp() override {
        ads.Init();
        watches += Hub::AdAvailable.Subscribe([this](const types::AdWatchedData& d) {
            reports.push_back("available " + d.Placement + " " + d.Result);
        });
        watches += Hub::AdWatch.Subscribe([this](const types::AdWatchedData& d) {
            reports.push_back("watch " + d.Placement + " " + d.Result);
        });
    }
    // Also runs after the test that has already disposed the service, so a second Dispose must do
    // no harm.
    void TearDown() override { ads.Dispose(); }
    // The first callback is the reward, and the last one reports the end of the ad and whether it
    // was earned. Counting them apart shows an ad that ended unpaid.
    bool Request(const std::string& placement) {
        return ads.TryShowRewarded([this] { ++paid; }, placement,
                                   [this](bool earned) { finished.push_back(earned); });
    }
};

} // namespace

TEST_F(StandInAdsServiceTest, ByDefaultNoRewardedAdIsReady) {
    EXPECT_FALSE(ads.IsRewardedLoaded());
    EXPECT_FALSE(Request("revive"));
    game.Step(2);
    EXPECT_EQ(reports, std::vector<std::string>{"available revive not_available"});
    EXPECT_EQ(paid, 0);
    EXPECT_TRUE(finished.empty()) << "a refused request calls nothing back";
}

TEST_F(StandInAdsServiceTest, AWatchedAdPaysOnTheNextFrameNeverInsideTheRequest) {
    StandInAdsService::SetRewardedLoaded(true);
    ASSERT_TRUE(Request("revive"));
    EXPECT_TRUE(ads.IsRewardedPlaying());
    // The refused second request adds no report and no callback: the list still holds one line,
    // and one frame later there is one payment and one finish.
    EXPECT_FALSE(Request("gift_ads")) << "one ad at a time, silently";
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(reports, std::vector<std::string>{"available revive success"});

    game.Step();
    EXPECT_EQ(paid, 1);
    EXPECT_EQ(finished, std::vector<bool>{true});
    EXPECT_FALSE(ads.IsRewardedPlaying());
    EXPECT_EQ(reports.back(), "watch revive watched");
    // Further frames must not pay the same ad again.
    game.Step(3);
    EXPECT_EQ(paid, 1);
}

TEST_F(StandInAdsServiceTest, AClosedEarlyAdOnlyFinishesUnpaid) {
    StandInAdsService::SetRewardedLoaded(true);
    StandInAdsService::SetRewardedOutcome(StandInAdsService::RewardedOutcome::Canceled);
    // Sent through the hub, which takes only the reward callback, so the ending shows in the
    // report alone.
    Hub::ShowRewardedVideo.Fire([this] { ++paid; }, "level_complete_screen");
    game.Step();
    EXPECT_EQ(paid, 0);
    EXPECT_EQ(reports.back(), "watch level_complete_screen canceled");
}

TEST_F(StandInAdsServiceTest, AnInterstitialPlaysUntilTheNextFrame) {
    Hub::ShowInterstitial.Fire("level_failed_screen");
    // The first signal is dropped, not kept: loading an ad afterwards starts nothing until the
    // signal is fired again.
    EXPECT_FALSE(ads.IsInterstitialPlaying()) << "none loaded by default";
    StandInAdsService::SetInterstitialLoaded(true);
    Hub::ShowInterstitial.Fire("level_failed_screen");
    EXPECT_TRUE(ads.IsInterstitialPlaying());
    game.Step();
    EXPECT_FALSE(ads.IsInterstitialPlaying());
    EXPECT_EQ(reports.back(), "watch level_failed_screen watched");
}

TEST_F(StandInAdsServiceTest, DisposingFinishesAPendingRewardedAdUnpaid) {
    StandInAdsService::SetRewardedLoaded(true);
    ASSERT_TRUE(Request("revive"));
    ads.Dispose();
    // The finish callback runs inside Dispose, so whoever waits for the ad is released even though
    // no further frame may come.
    EXPECT_EQ(finished, std::vector<bool>{false});
    game.Step();
    EXPECT_EQ(paid, 0);
}

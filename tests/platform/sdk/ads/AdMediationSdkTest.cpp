/*
 * Drives the ad SDK inside a headless game and checks when its answers arrive and in what order.
 * The fixture's callbacks append one entry per event to a shared list, which the tests compare
 * with the expected sequence. Time passes only by stepping the game at 60 frames a second. The
 * load and show tests initialize the SDK and step a frame before asking for an ad. A component in
 * the game records frames and pause notices, which shows whether play stops under a full-screen
 * ad.
 */
#include "platform/sdk/ads/AdMediationSdk.h"

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/ui/UiPath.h"
#include "support/HeadlessGame.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

using namespace stopgo;
using platform::AdFormat;
using platform::AdMediationSdk;
using platform::DevSettings;

namespace {

constexpr const char* kUnit = "unit";

// Counts the game's frames, to see the game stand still under a full-screen ad.
class FrameCounter final : public platform::Component {
public:
    void Update() override { ++frames; }
    void OnApplicationPause(bool paused) override { pauses.push_back(paused); }
    int frames = 0;
    std::vector<bool> pauses;
};

class AdMediationSdkTest : public testing::Test {
protected:
    // Members are initialized in declaration order; placed after the game, this nullptr would
    // overwrite the pointer that the installer had stored.
    FrameCounter* counter = nullptr; // before the game, whose installer sets it
    test::HeadlessGame game{[this](platform::Engine&) {
        counter = &platform::GameObject::Create("Counter").AddComponent<FrameCounter>();
    }};
    AdMediationSdk& sdk = AdMediationSdk::Instance();
    std::vector<std::string> heard;

    void SetUp() override {
        AdMediationSdk::Open(game.DataDir());
        platform::FullscreenAdCallbacks callbacks;
        callbacks.loaded = [this](const std::string& network) { heard.push_back("loaded " + network); };
        callbacks.loadFailed = [this](int code) { heard.push_back("failed " + std::to_string(code)); };
        callbacks.displayed = [this](const std::string&) { heard.push_back("displayed"); };
        callbacks.receivedReward = [this] { heard.push_back("reward"); };
        callbacks.hidden = [this] { heard.push_back("hidden"); };
        sdk.SetFullscreenCallbacks(AdFormat::Rewarded, callbacks);
        sdk.SetSdkInitializedCallback([this] { heard.push_back("initialized"); });
        sdk.SetSdkKey("key");
    }
    // Adding 0.5 rounds to the nearest frame where the cast alone would cut off: 0.9 seconds is 54
    // steps and 1.2 seconds is 72.
    void Seconds(float seconds) { game.Step(static_cast<int>(seconds * 60.f + 0.5f)); }
};

} // namespace

TEST_F(AdMediationSdkTest, AnswersComeOnLaterFramesNeverInsideTheCall) {
    sdk.Initialize();
    EXPECT_TRUE(heard.empty());
    game.Step();
    EXPECT_EQ(heard, std::vector<std::string>{"initialized"});
    DevSettings::SetOverride("ads", "loadSeconds", 0.f);
    sdk.LoadAd(AdFormat::Rewarded, kUnit);
    // The single entry is still "initialized".
    EXPECT_EQ(heard.size(), 1u) << "not even with no delay";
    game.Step();
    EXPECT_EQ(heard.back(), "loaded LocalAdNetwork");
}

TEST_F(AdMediationSdkTest, LoadsFailAsTheSettingsSayThenFillAgain) {
    // The first two loads fail with the code set below, and the third one fills.
    DevSettings::SetOverride("ads", "failLoads", 2);
    DevSettings::SetOverride("ads", "errorCode", 204);
    sdk.Initialize();
    game.Step();
    for (int i = 0; i < 3; ++i) {
        sdk.LoadAd(AdFormat::Rewarded, kUnit);
        // 54 frames are too few for the load and the 12 that follow take it to 66, so the
        // one-second delay ends between the two checks.
        Seconds(0.9f);
        EXPECT_FALSE(sdk.IsAdReady(AdFormat::Rewarded, kUnit)) << "a load takes a second";
        Seconds(0.2f);
    }
    EXPECT_EQ(heard,
              (std::vector<std::string>{"initialized", "failed 204", "failed 204", "loaded LocalAdNetwork"}));
    EXPECT_TRUE(sdk.IsAdReady(AdFormat::Rewarded, kUnit));
}

TEST_F(AdMediationSdkTest, ARewardedAdPaysOnlyWhenItsCountdownEndsBeforeTheCloseAndPausesTheGame) {
    sdk.Initialize();
    game.Step();
    sdk.LoadAd(AdFormat::Rewarded, kUnit);
    Seconds(1.2f);
    sdk.ShowAd(AdFormat::Rewarded, kUnit, "revive");
    game.Step(2);
    // Asserted because the later taps need this button.
    ASSERT_NE(platform::UiPath::Find("AdOverlay/Fullscreen/CloseButton"), nullptr) << "drawn over the game";
    EXPECT_EQ(counter->pauses, std::vector<bool>{true});
    const int framesBefore = counter->frames;
    // With the two frames above, 272 frames of the ad have passed and no reward is due. The 36
    // frames added below make 308, so the countdown ends in between, at about five seconds.
    Seconds(4.5f);
    EXPECT_EQ(counter->frames, framesBefore) << "the game stands still under the ad";
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "reward"), 0);
    Seconds(0.6f);
    EXPECT_EQ(heard.back(), "reward");
    ASSERT_TRUE(game.TapPath("AdOverlay/Fullscreen/CloseButton"));
    game.Step(2);
    EXPECT_EQ(heard.back(), "hidden");
    EXPECT_FALSE(AdMediationSdk::ShowingFullscreen());
    // Exactly one pause and one resume: a repeated notice would add an entry.
    EXPECT_EQ(counter->pauses, (std::vector<bool>{true, false}));
    EXPECT_GT(counter->frames, framesBefore);

    // Closed halfway: no reward.
    sdk.LoadAd(AdFormat::Rewarded, kUnit);
    Seconds(1.2f);
    sdk.ShowAd(AdFormat::Rewarded, kUnit, "revive");
    Seconds(2.f);
    ASSERT_TRUE(game.TapPath("AdOverlay/Fullscreen/CloseButton"));
    // Waits longer than the whole countdown, so a reward that was merely late would still be
    // caught. The count stays at the 1 earned by the first ad.
    Seconds(6.f);
    EXPECT_EQ(std::count(heard.begin(), heard.end(), "reward"), 1);
    EXPECT_EQ(heard.back(), "hidden");

    // The developer file names what happened, never a unit id.
    std::ifstream journal(game.DataDir() / AdMediationSdk::kJournalFileName);
    const std::string text((std::istreambuf_iterator<char>(journal)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("\"event\":\"reward\""), std::string::npos);
    // Looks for the unit name followed by a closing quote, the way a JSON string ending in it
    // would appear.
    EXPECT_EQ(text.find(kUnit + std::string("\"")), std::string::npos);
}

TEST_F(AdMediationSdkTest, ShowingAnAdViewThatWasNeverCreatedIsRefusedWithAnError) {
    // Has to exist before the refused call in order to catch its error line.
    test::LogCapture log;
    sdk.Initialize();
    game.Step();
    sdk.ShowAdView(AdFormat::MRec, kUnit);
    game.Step();
    EXPECT_FALSE(AdMediationSdk::IsAdViewVisible(AdFormat::MRec));
    EXPECT_TRUE(log.HasError({"never created"}));
}

#include "app/GameInstall.h"
#include "app/autoplay/Autoplayer.h"
#include "frame/state/GameValues.h"
#include "integration/ads/AdsService.h"
#include "platform/core/Time.h"
#include "platform/sdk/dev/DevSettings.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace stopgo::app {
namespace {

struct Shown {
    int level;   // the player's 0-based level when it showed
    double time; // game seconds since start
};

} // namespace

// Eight levels played by the autoplayer in the whole game, the local network filling interstitials
// (no rewarded ads, so the result screens make no reward offer and ask for interstitials instead).
TEST(AutoplayAds, InterstitialsShowFromTheThresholdLevelAndAtMostOncePerInterval) {
    test::HeadlessGame game;
    platform::DevSettings::SetOverride("ads", "noFill", platform::Json::array({"rewarded"}));
    platform::DevSettings::SetOverride("ads", "showSeconds", 2.f);
    // What the remote configuration's fetch answers.
    platform::DevSettings::SetOverride("remoteValues", "Levels_Without_Intersitial", 3);
    platform::DevSettings::SetOverride("remoteValues", "Interstitial_Interval", 20);
    platform::DevSettings::SetOverride("remoteValues", "Should_Stop_Timer_While_In_UI", false);
    InstalledGame installed(game.GetEngine());
    ASSERT_TRUE(game.RunUntil([&] { return installed.IsStartupFinished(); }, 600));

    std::vector<Shown> shown;
    std::vector<std::string> refusedEarly;
    auto reports = integration::AdsService::Reports().Add(
        [&](std::string_view kind, std::string_view placement, std::string_view result) {
            if (kind != "interstitial") {
                return;
            }
            const int level = frame::Data::GameValues::CurrentLevel();
            if (result == "start") {
                shown.push_back({level, platform::Time::TimeSinceStart()});
            } else if (result == "gate_closed" && level < 3) {
                refusedEarly.push_back(std::string(placement));
            }
        });
    std::vector<std::string> lines;
    Autoplayer autoplayer(8, [&](const std::string& line) { lines.push_back(line); });
    for (int frame = 0; frame < 60 * 60 * 8 && !autoplayer.Finished(); ++frame) {
        autoplayer.BeforeStep();
        game.Step();
    }
    ASSERT_TRUE(autoplayer.Finished()) << lines.size() << " levels reported";
    EXPECT_FALSE(refusedEarly.empty()) << "the first levels ask and are refused";
    ASSERT_GE(shown.size(), 2u);
    EXPECT_GE(shown.front().level, 3);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_GT(shown[i].time - shown[i - 1].time, 20.0) << "interstitial " << i;
    }
}

} // namespace stopgo::app

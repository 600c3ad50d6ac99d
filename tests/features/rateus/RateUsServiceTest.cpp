/*
 * Checks at which levels RateUsService asks for a rating and which reason it gives. The fixture
 * sets the threshold and the period in a fake remote configuration, then plays level after level
 * by firing the Hub signals that the service listens to. Progress lives in the static GameValues
 * record, which the fixture resets for each test.
 */
#include "features/rateus/IRateUsPopup.h"
#include "features/rateus/RateUsService.h"
#include "frame/hub/Hub.h"
#include "frame/records/PlayerData.h"
#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/state/GameValues.h"

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <string>
#include <vector>

namespace stopgo::features {
namespace {

using frame::Data::GameValues;
using frame::Data::Hub;

class Popup final : public IRateUsPopup {
public:
    void ShowRateUsPopup(const std::string& reason, std::function<void()>) override { shown.push_back(reason); }
    std::vector<std::string> shown;
};

class Remote final : public frame::IRemoteConfigProvider {
public:
    std::string AbGroupName() const override { return "undefined:undefined"; }
    bool GetBool(std::string_view) const override { return false; }
    double GetDouble(std::string_view name) const override {
        const auto it = values.find(std::string(name));
        return it == values.end() ? 0.0 : it->second;
    }
    std::string GetString(std::string_view) const override { return {}; }
    std::map<std::string, double> values;
};

class RateUsServiceTest : public ::testing::Test {
protected:
    RateUsServiceTest() { GameValues::SetData(frame::Data::Progress::PlayerData{}); }

    // The values go in before Init, so the service finds them whether it reads them there or
    // later.
    void Configure(int first, int x) {
        remote.values[std::string(RateUsService::FirstShowKey)] = first;
        remote.values[std::string(RateUsService::ShowEachXKey)] = x;
        service.Init();
    }
    // Finishes normal levels up to `last`, each with its start and its complete screen, and gives the
    // level of each showing with its reason.
    std::vector<std::string> PlayUpTo(int last) {
        std::vector<std::string> showings;
        while (GameValues::CurrentLevel() < last) {
            Hub::LevelStarted.Fire();
            // Raised between the two signals, so the rating check sees the number of the level
            // just finished.
            GameValues::SetCurrentLevel(GameValues::CurrentLevel() + 1);
            const auto before = popup.shown.size();
            Hub::DetectRateUsTriggers.Fire();
            // Only a grown list counts as a showing; otherwise the last reason would be reported
            // again for each quiet level.
            if (popup.shown.size() > before) {
                showings.push_back(std::to_string(GameValues::CurrentLevel()) + ":" + popup.shown.back());
            }
        }
        return showings;
    }

    Popup popup;
    Remote remote;
    RateUsService service{popup, remote};
};

TEST_F(RateUsServiceTest, FirstAtTheThresholdThenEveryPeriodUntilFiveStars) {
    Configure(15, 10);
    EXPECT_EQ(PlayUpTo(36), (std::vector<std::string>{"15:first_shown", "25:periodic", "35:periodic"}));
    EXPECT_EQ(GameValues::RateUsCounter(), 10);
    // Levels 45 and 55 would be due in the stretch up to 60, so the empty list shows that the flag
    // stops them.
    GameValues::SetRateUsPerformed(true);
    EXPECT_TRUE(PlayUpTo(60).empty());
}

TEST_F(RateUsServiceTest, AShowingFromTheSettingsMakesTheFirstOnePeriodic) {
    Configure(5, 10);
    PlayUpTo(3);
    // Shown at level 3, before the threshold of 5. Level 5 still asks, but no longer as the first
    // showing.
    service.ShowRateUs(RateUsService::ByUser, {});
    EXPECT_EQ(popup.shown.back(), "by_user");
    EXPECT_EQ(PlayUpTo(16), (std::vector<std::string>{"5:periodic", "15:periodic"}));
}

TEST_F(RateUsServiceTest, APeriodOfOneAsksEveryLevelAndOfZeroOnlyOnce) {
    Configure(3, 1);
    EXPECT_EQ(PlayUpTo(5), (std::vector<std::string>{"3:first_shown", "4:periodic", "5:periodic"}));

    GameValues::SetData(frame::Data::Progress::PlayerData{});
    // Changed without another Init: the expected single showing holds only if the service reads
    // the period from the provider after this point.
    remote.values[std::string(RateUsService::ShowEachXKey)] = 0;
    EXPECT_EQ(PlayUpTo(8), (std::vector<std::string>{"3:first_shown"}));
}

TEST(RateUsPeriod, RemaindersFollowTheDividendAndNeverDivideByZero) {
    struct Case {
        int level, first, x;
        bool due;
    };
    // 25 - 5 = 20 leaves 0 when divided by 10 or -10, while 24 - 5 = 19 leaves 9. A period of 0 is
    // due at the threshold itself and nowhere else. The last two cases overflow in plain int:
    // INT_MIN % -1, and INT_MAX - INT_MIN, which is 4294967295 and leaves 3 when divided by 7.
    for (const Case& c : {Case{25, 5, 10, true}, Case{24, 5, 10, false}, Case{-5, 5, 10, true},
                          Case{25, 5, -10, true}, Case{5, 5, 0, true}, Case{6, 5, 0, false},
                          Case{INT_MIN, 0, -1, true}, Case{INT_MAX, INT_MIN, 7, false}}) {
        EXPECT_EQ(RateUsService::IsPeriodDue(c.level, c.first, c.x), c.due) << c.level << " " << c.first << " " << c.x;
    }
}

} // namespace
} // namespace stopgo::features

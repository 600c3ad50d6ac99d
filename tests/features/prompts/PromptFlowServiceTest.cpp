/*
 * Runs PromptFlowService against a fake popup opener that leaves each offer open until the test
 * closes it. The tests raise flags in the shared GameValues record, start a series and step it by
 * hand through the stored close action, then compare the offers shown with the expected order.
 * They also cover a refused offer, a second start during a series and a prompt that reports its
 * closing twice.
 */
#include "features/prompts/IOfferPopups.h"
#include "features/prompts/IPrompt.h"
#include "features/prompts/PromptFlowService.h"
#include "frame/records/PlayerData.h"
#include "frame/state/GameValues.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace stopgo::features {
namespace {

using frame::Data::GameValues;
using types::EPopupType;

// Keeps each offer open until the test closes it; can refuse to show.
class Popups final : public IOfferPopups {
public:
    bool ShowOffer(EPopupType type, std::function<void(bool)> onClosed) override {
        // Recorded before the refusal below, so an offer that could not show still counts in
        // `shown`.
        shown.push_back(type);
        if (!canShow) {
            return false;
        }
        open = std::move(onClosed);
        return true;
    }
    // Empties `open` before calling, because the callback may show the next offer at once and
    // store its action there; clearing afterwards would wipe that one. With no offer open the call
    // throws std::bad_function_call.
    void Close(bool accepted) { std::exchange(open, {})(accepted); }
    std::vector<EPopupType> shown;
    std::function<void(bool)> open;
    bool canShow = true;
};

// A prompt that calls its close action twice, as a careless one might.
class TwiceClosingPrompt final : public IPrompt {
public:
    int Order() const override { return 5; }
    bool InterruptQueue() const override { return false; }
    bool ShouldShow() const override { return true; }
    void Show(std::function<void()> onClose) override {
        onClose();
        onClose();
    }
};

class PromptFlowServiceTest : public ::testing::Test {
protected:
    // GameValues is static, so flags raised by one test would otherwise reach the next.
    PromptFlowServiceTest() { GameValues::SetData(frame::Data::Progress::PlayerData{}); }
    Popups popups;
    PromptFlowService flow{popups};
};

TEST_F(PromptFlowServiceTest, NothingDueStartsNoSeries) {
    EXPECT_FALSE(flow.TryStart());
    EXPECT_FALSE(flow.IsRunning());
}

TEST_F(PromptFlowServiceTest, TheBonusOfferComesBeforeTheChallengeAndLaterGoesOn) {
    GameValues::SetShowNewBonusLevel(true);
    GameValues::SetShowNewChallengeLevel(true);
    ASSERT_TRUE(flow.TryStart());
    EXPECT_FALSE(flow.TryStart()); // refused while the series runs
    popups.Close(false);
    popups.Close(false);
    EXPECT_EQ(popups.shown, (std::vector{EPopupType::BonusLevelPopup, EPopupType::ChallengeLevelPopup}));
    EXPECT_FALSE(flow.IsRunning());
}

TEST_F(PromptFlowServiceTest, PlayingTheOfferedLevelEndsTheSeries) {
    GameValues::SetShowNewBonusLevel(true);
    GameValues::SetShowNewChallengeLevel(true);
    ASSERT_TRUE(flow.TryStart());
    popups.Close(true);
    EXPECT_EQ(popups.shown, std::vector{EPopupType::BonusLevelPopup});
    EXPECT_FALSE(flow.IsRunning());
}

TEST_F(PromptFlowServiceTest, AnOfferThatCannotShowNeitherStallsTheSeriesNorSkipsTheNext) {
    GameValues::SetShowNewBonusLevel(true);
    GameValues::SetShowNewChallengeLevel(true);
    popups.canShow = false;
    EXPECT_TRUE(flow.TryStart());
    EXPECT_EQ(popups.shown.size(), 2u);
    EXPECT_FALSE(flow.IsRunning());

    flow.AddPrompt(std::make_unique<TwiceClosingPrompt>());
    popups.canShow = true;
    ASSERT_TRUE(flow.TryStart());
    // Two refused offers plus the bonus offer make three; the flags are still raised, so the
    // challenge offer follows on the first Close.
    EXPECT_EQ(popups.shown.size(), 3u); // the bonus offer still came after the double close
    popups.Close(false);
    popups.Close(false);
    EXPECT_FALSE(flow.IsRunning());
}

} // namespace
} // namespace stopgo::features

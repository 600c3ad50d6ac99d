/*
 * Tests how the bridge turns a stored purpose string or a direct decision into four consent
 * signals and hands them to an analytics SDK. The bridge is static, so its SDK pointer and last
 * signals outlive a single call; tests that set an SDK clear it again at their end. With an SDK
 * that is not yet initialised the signals wait and are retried as the game steps, until they are
 * accepted or the attempts run out.
 */
#include "ConsentTestSupport.h"

#include "consent/AnalyticsConsentBridge.h"
#include "platform/core/Prefs.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace stopgo::test {
namespace {

using consent::AnalyticsConsentBridge;
using consent::ConsentSignals;

TEST(AnalyticsConsentBridgeTest, PurposeConsentsGiveTheFourSignals) {
    struct Case {
        const char* purposes;
        ConsentSignals signals;
    };
    // Digits count purposes from 1 at the left. Purpose 1 decides the first three signals, and the
    // first and third cases differ only in digit 4, so the fourth signal fails without it. Missing
    // digits count as refused: "1" gives the same result as "1110".
    const Case cases[] = {
        {"1111111111", {true, true, true, true}},
        {"1110", {true, true, true, false}},
        {"1110111111", {true, true, true, false}},
        {"0111111111", {false, false, false, false}}, // personalisation needs purpose 1 too
        {"1", {true, true, true, false}},
        {"", {false, false, false, false}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnalyticsConsentBridge::SignalsFromPurposes(c.purposes), c.signals)
            << '"' << c.purposes << '"';
    }
}

TEST(AnalyticsConsentBridgeTest, TheStoredFormAnswerIsAppliedAndAnEmptyOneSkipped) {
    FakeAnalyticsSdk sdk;
    AnalyticsConsentBridge::SetSdk(&sdk);
    // Nothing is stored yet, so no consent call is made at all; a player who has not answered is
    // not reported as one who refused.
    AnalyticsConsentBridge::ApplyConsentFromForm();
    EXPECT_TRUE(sdk.applied.empty());
    platform::Prefs::SetString("IABTCF_PurposeConsents", "1110");
    AnalyticsConsentBridge::ApplyConsentFromForm();
    EXPECT_EQ(sdk.applied, (std::vector<ConsentSignals>{{true, true, true, false}}));
    EXPECT_EQ(sdk.collection, std::optional<bool>(true));
    // The bridge holds a plain pointer to this local object, so it must be cleared before the test
    // returns.
    AnalyticsConsentBridge::SetSdk(nullptr);
}

TEST(AnalyticsConsentBridgeTest, AnSdkWithoutConsentSignalsOnlyGetsCollectionForAGrant) {
    struct CollectionOnly final : consent::IAnalyticsConsentSdk {
        bool HasSetConsent() const override { return false; }
        Result SetConsent(const ConsentSignals&) override {
            ADD_FAILURE() << "no consent signals here";
            return {};
        }
        Result SetAnalyticsCollectionEnabled(bool enabled) override {
            collection = enabled;
            return {};
        }
        // Stays empty until the setter is called, which tells a denial that makes no call from one
        // that passes false.
        std::optional<bool> collection;
    } sdk;
    AnalyticsConsentBridge::SetSdk(&sdk);
    AnalyticsConsentBridge::SetConsent(false);
    EXPECT_FALSE(sdk.collection.has_value());
    AnalyticsConsentBridge::SetConsentSignals(true, true, true, false);
    EXPECT_EQ(sdk.collection, std::optional<bool>(true));
    EXPECT_EQ(AnalyticsConsentBridge::LastSignals(), (ConsentSignals{true, true, true, false}));
    AnalyticsConsentBridge::SetSdk(nullptr);
}

// Needs the bridge to have no SDK set when the test begins.
TEST(AnalyticsConsentBridgeTest, WithoutTheSdkNothingIsRememberedButTheDecisionIsKnown) {
    AnalyticsConsentBridge::SetConsent(true);
    EXPECT_FALSE(AnalyticsConsentBridge::HasPendingConsent());
    EXPECT_EQ(AnalyticsConsentBridge::LastSignals(), ConsentSignals::All(true));
}

TEST(AnalyticsConsentBridgeTest, PendingSignalsReachTheSdkWithinASecondOfItsInitialisation) {
    HeadlessGame game;
    FakeAnalyticsSdk sdk;
    sdk.initialized = false;
    AnalyticsConsentBridge::SetSdk(&sdk);
    AnalyticsConsentBridge::SetConsentSignals(true, false, true, false);
    AnalyticsConsentBridge::SetConsent(true); // the newest values wait
    EXPECT_TRUE(AnalyticsConsentBridge::HasPendingConsent());
    game.Step(150); // 2.5 s
    EXPECT_TRUE(sdk.applied.empty());
    sdk.initialized = true;
    // 150 steps are 2.5 s, so 61 steps are just over one second, enough for the next retry to fall
    // due.
    game.Step(61);
    EXPECT_EQ(sdk.applied, std::vector<ConsentSignals>{ConsentSignals::All(true)});
    EXPECT_FALSE(AnalyticsConsentBridge::HasPendingConsent());
    game.Step(120);
    EXPECT_EQ(sdk.applied.size(), 1u);
    EXPECT_EQ(sdk.collection, std::optional<bool>(true));
    AnalyticsConsentBridge::SetSdk(nullptr);
}

TEST(AnalyticsConsentBridgeTest, PendingSignalsAreDroppedAfterSixtyAttempts) {
    HeadlessGame game;
    LogCapture log;
    FakeAnalyticsSdk sdk;
    sdk.initialized = false;
    AnalyticsConsentBridge::SetSdk(&sdk);
    AnalyticsConsentBridge::SetConsent(true);
    // 3570 steps are 59.5 s, just before the sixtieth retry; the next 120 steps carry the run past
    // it. The call count is the immediate attempt plus the retries.
    game.Step(60 * 59 + 30);
    EXPECT_TRUE(AnalyticsConsentBridge::HasPendingConsent());
    game.Step(60 * 2);
    EXPECT_FALSE(AnalyticsConsentBridge::HasPendingConsent());
    EXPECT_EQ(sdk.consentCalls, 1 + consent::AnalyticsConsentBridge::MaxRetryAttempts);
    EXPECT_TRUE(log.HasInfo({"Gave up applying the pending consent signals"}));
    sdk.initialized = true;
    game.Step(120);
    EXPECT_TRUE(sdk.applied.empty());
    AnalyticsConsentBridge::SetSdk(nullptr);
}

} // namespace
} // namespace stopgo::test

/*
 * Runs the whole consent flow in a headless game with scripted SDKs: the GDPR window, then the
 * consent form, ending in four signals sent to analytics. Each test makes a ConsentFlowRig, sets
 * the region, stored preferences and fake answers, and only then calls Start, because the flow
 * reads them as it runs. Frames are stepped until the end callback arrives, and the test looks at
 * the signals, the manager's context, the preferences or the log. The parameterised suite covers
 * the decision to show the form; the single tests cover taps, time-outs, failures and later
 * changes from the settings.
 */
#include "ConsentTestSupport.h"

#include "consent/AnalyticsConsentBridge.h"
#include "consent/GDPRWindowController.h"
#include "consent/UserConsentContext.h"
#include "platform/device/Device.h"
#include "platform/net/Network.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

namespace stopgo::test {
namespace {

using consent::AnalyticsConsentBridge;
using consent::ConsentSignals;
using consent::UserConsentContext;

constexpr std::int64_t kDay = 86400;

// Everything up to storedPurposes sets up the run; formShown, signals and status are what it must
// end with. storedPurposes is used only when answeredDaysAgo has a value.
struct Scenario {
    const char* name;
    const char* region;
    bool gpp;
    std::optional<int> answeredDaysAgo; // a consent-form answer on record
    const char* storedPurposes;
    bool formShown;
    ConsentSignals signals;
    int status;
};

class ConsentScenarioTest : public testing::TestWithParam<Scenario> {};

TEST_P(ConsentScenarioTest, DecidesTheFormAndTheFourSignals) {
    const Scenario& s = GetParam();
    ConsentFlowRig rig;
    ConsentFlowRig::TermsAccepted();
    rig.Region(s.region);
    // The answer time is counted back from the clock the rig has fixed, so the rig must exist
    // first. Ten days ago is 1780000000 - 10 * 86400 = 1779136000.
    if (s.answeredDaysAgo) {
        platform::Prefs::SetString(UserConsentContext::PrefsCmpKey,
                                   UserConsentContext::FormatAnswerTime(platform::Clock::UtcNowSeconds() -
                                                                        *s.answeredDaysAgo * kDay));
        platform::Prefs::SetString("IABTCF_PurposeConsents", s.storedPurposes);
    }
    // In the forty-day case the stored string is all refusals while this answer gives
    // kNoPersonalisation, so the signals show that the new answer replaced the old one.
    rig.form.formAnswer = "1110111111";
    rig.Start(s.gpp);
    ASSERT_TRUE(rig.RunToEnd());

    EXPECT_EQ(rig.form.formsShown, s.formShown ? 1 : 0);
    EXPECT_EQ(AnalyticsConsentBridge::LastSignals(), s.signals)
        << AnalyticsConsentBridge::LastSignals().Text();
    EXPECT_EQ(rig.manager->Context().CmpConsentStatus, s.status);
    // A form answered in this run is recorded; one answered before keeps its time.
    EXPECT_EQ(rig.manager->Context().CmpEverShown(),
              s.formShown || (s.answeredDaysAgo && *s.answeredDaysAgo < 30));
}

// The order is that of the ConsentSignals fields; kNoPersonalisation differs from kGranted only in
// the fourth.
constexpr ConsentSignals kGranted = {true, true, true, true};
constexpr ConsentSignals kDenied = {false, false, false, false};
constexpr ConsentSignals kNoPersonalisation = {true, true, true, false};

// The Gpp row has the same region and empty record as InTheList, so the flag alone suppresses the
// form and denies everything. An answer ten days old is reused, while one forty days old brings
// the form back. The names become part of the test names, so googletest needs them unique and made
// of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Regions, ConsentScenarioTest,
    testing::Values(Scenario{"InTheList", "fr", false, std::nullopt, "", true, kNoPersonalisation,
                             UserConsentContext::CmpConsentObtained},
                    Scenario{"OutOfTheList", "us", false, std::nullopt, "", false, kGranted,
                             UserConsentContext::CmpConsentNotRequired},
                    Scenario{"AnsweredTenDaysAgo", "fr", false, 10, "1110000000", false, kNoPersonalisation,
                             UserConsentContext::CmpConsentObtained},
                    // Outside the list an answer on record still counts: the player answered the form once.
                    Scenario{"AnsweredAndNowOutOfTheList", "us", false, 10, "0111111111", false, kDenied,
                             UserConsentContext::CmpConsentObtained},
                    Scenario{"AnsweredFortyDaysAgo", "de", false, 40, "0000000000", true, kNoPersonalisation,
                             UserConsentContext::CmpConsentObtained},
                    Scenario{"UnknownRegionAsksTheForm", "", false, std::nullopt, "", true,
                             kNoPersonalisation, UserConsentContext::CmpConsentObtained},
                    Scenario{"Gpp", "fr", true, std::nullopt, "", false, kDenied,
                             UserConsentContext::CmpConsentNotRequired}),
    [](const testing::TestParamInfo<Scenario>& info) { return std::string(info.param.name); });

TEST(ConsentFlowTest, EveryDenialLeavesCollectionOffAndAGrantSwitchesItOn) {
    {
        // The inner block destroys this rig before the next is built. Its destructor clears the
        // bridge's SDK pointer, which would otherwise wipe out the one set by the second rig if it
        // ran later.
        ConsentFlowRig rig;
        ConsentFlowRig::TermsAccepted();
        rig.Region("fr");
        rig.Start(/*isGpp=*/true);
        ASSERT_TRUE(rig.RunToEnd());
        ASSERT_EQ(rig.analytics.applied.size(), 1u);
        // A denial is sent as signals only; collection stays empty because the setter was never
        // called, not because it was given false.
        EXPECT_FALSE(rig.analytics.collection.has_value());
    }
    ConsentFlowRig rig;
    ConsentFlowRig::TermsAccepted();
    rig.Region("us");
    rig.Start();
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.analytics.collection, std::optional<bool>(true));
}

TEST(ConsentFlowTest, TheFormWaitsForThePlayerAndTheFlowEndsOnlyAfterTheAnswer) {
    ConsentFlowRig rig;
    ConsentFlowRig::TermsAccepted();
    rig.Region("fr");
    // Without an answer the fake drops the form's callback, so the flow has nothing to continue
    // on, even after 600 frames.
    rig.form.formAnswer.reset();
    rig.Start();
    rig.game.Step(600);
    EXPECT_EQ(rig.finished, 0);
    EXPECT_EQ(rig.form.formsShown, 1);
    EXPECT_EQ(AnalyticsConsentBridge::LastSignals(), kDenied); // nothing granted while unanswered
}

TEST(ConsentFlowTest, TheGdprWindowIsAcceptedByTouchAndNotShownAgain) {
    ConsentFlowRig rig;
    rig.Region("us");
    rig.Start();
    // A few frames let the flow open the window; ActiveGdprWindow is checked before the tap, which
    // needs the button to be there.
    rig.game.Step(6);
    ASSERT_NE(rig.manager->ActiveGdprWindow(), nullptr);
    EXPECT_EQ(rig.finished, 0);
    ASSERT_TRUE(rig.game.TapPath("GDPRWindow/AcceptButton"));
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_TRUE(rig.manager->GdprConsent());
    EXPECT_EQ(platform::Prefs::GetString(UserConsentContext::PrefsTermsPrivacyVersion), "1.0");
    EXPECT_TRUE(rig.manager->Context().IsGdprShownThisTime());
    rig.game.Step();
    EXPECT_EQ(platform::SceneManager::FindGameObject("GDPRWindow"), nullptr);

    // The next start, same preferences.
    rig.manager = std::make_unique<consent::UserConsentManager>(
        rig.form, consent::UserConsentSettings::FromJsonText(kStandardSettings, "test"),
        consent::UserConsentLocalization::FromJsonText(kEnglishOnly, "test"));
    // RunToEnd stops as soon as finished is above zero, so the count from the first run would make
    // the second look complete at once.
    rig.finished = 0;
    rig.Start();
    // Nobody taps this time, so ending within ten frames means that the stored acceptance was
    // enough.
    ASSERT_TRUE(rig.RunToEnd(10));
    EXPECT_FALSE(rig.manager->Context().IsGdprShownThisTime());
}

TEST(ConsentFlowTest, TheGdprWindowsLinksOpenTheTermsAndThePrivacyPages) {
    ConsentFlowRig rig;
    rig.Region("us");
    rig.Start();
    rig.game.Step(6);
    ASSERT_TRUE(rig.game.TapPath("GDPRWindow/TermsButton"));
    EXPECT_EQ(platform::Device::LastOpenedUrl(), "https://terms.test/");
    ASSERT_TRUE(rig.game.TapPath("GDPRWindow/PrivacyButton"));
    EXPECT_EQ(platform::Device::LastOpenedUrl(), "https://privacy.test/");
    EXPECT_EQ(rig.finished, 0); // reading the pages answers nothing
    EXPECT_NE(rig.manager->ActiveGdprWindow(), nullptr);
}

TEST(ConsentFlowTest, AGdprWindowDestroyedUnansweredStoresNothing) {
    ConsentFlowRig rig;
    rig.Region("us");
    rig.Start();
    rig.game.Step(6);
    auto* window = rig.manager->ActiveGdprWindow();
    ASSERT_NE(window, nullptr);
    // The flow must still end when its window disappears, rather than wait for a tap that cannot
    // come. The missing keys matter as much as the false consent: a stored refusal would look like
    // an answer.
    platform::SceneManager::Destroy(&window->GetGameObject());
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_FALSE(rig.manager->GdprConsent());
    EXPECT_FALSE(platform::Prefs::HasKey(UserConsentContext::PrefsConsentKey));
    EXPECT_FALSE(platform::Prefs::HasKey(UserConsentContext::PrefsTermsPrivacyVersion));
}

TEST(ConsentFlowTest, AnInfoAnswerAfterFifteenSecondsIsIgnored) {
    LogCapture log;
    ConsentFlowRig rig;
    ConsentFlowRig::TermsAccepted();
    rig.Region("fr");
    rig.form.holdUpdate = true;
    rig.Start();
    // 60 * 25 frames are 25 s, which leaves room for the 15 second limit to pass. The default of
    // 600 frames would stop at 10 s, before the time-out.
    ASSERT_TRUE(rig.RunToEnd(60 * 25));
    EXPECT_TRUE(rig.manager->Context().CmpInitializationError());
    EXPECT_TRUE(log.HasError({"timed out"}));
    ASSERT_TRUE(rig.form.heldUpdate);
    // Carries no error, so in time it would have counted as a success. Coming late it may only be
    // logged: the status stays unknown and no form opens.
    rig.form.heldUpdate(std::nullopt);
    EXPECT_TRUE(log.HasInfo({"after the time-out"}));
    EXPECT_EQ(rig.manager->Context().CmpConsentStatus, UserConsentContext::CmpConsentUnknown);
    EXPECT_EQ(rig.form.formsShown, 0);
    EXPECT_FALSE(rig.manager->Context().CmpEverShown()); // no answer time after an SDK failure
}

TEST(ConsentFlowTest, AnSdkSayingNotRequiredStillGetsTheFormLoaded) {
    ConsentFlowRig rig;
    ConsentFlowRig::TermsAccepted();
    rig.Region("fr");
    // The region is in the list, and that outweighs the SDK's own status: the form is loaded and
    // shown all the same.
    rig.form.updateStatus = platform::IConsentFormSdk::kStatusNotRequired;
    rig.Start();
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_EQ(rig.form.formsShown, 1);
}

TEST(ConsentFlowTest, OfflineTheFormStepGivesUpAtOnceAndNothingIsGranted) {
    LogCapture log;
    ConsentFlowRig rig;
    ConsentFlowRig::TermsAccepted();
    // Set before Start so that the form step finds the network unreachable from its first frame.
    platform::DevSettings::SetOverride("network", "reachable", false);
    rig.Start();
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_TRUE(log.HasInfo({"CMP step skipped because of timeout"}));
    EXPECT_EQ(rig.form.formsShown, 0);
    EXPECT_EQ(AnalyticsConsentBridge::LastSignals(), kDenied);
    EXPECT_FALSE(rig.manager->Context().CmpEverShown()); // asked again at the next start
}

TEST(ConsentFlowTest, AFormThatFailsToLoadSkipsTheAnswerAndTheSettingsButton) {
    ConsentFlowRig rig;
    ConsentFlowRig::TermsAccepted();
    rig.Region("fr");
    rig.form.loadError = "no form today";
    // Required would normally bring up the settings button, so its absence below comes from the
    // failed load.
    rig.form.privacyOptions = platform::IConsentFormSdk::kStatusRequired;
    rig.Start();
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_TRUE(rig.manager->Context().CmpInitializationError());
    EXPECT_FALSE(rig.manager->Context().CmpEverShown());
    EXPECT_FALSE(rig.manager->NeedShowCmpButton());
}

TEST(ConsentFlowTest, AFlowThatThrowsEndsWithEverySignalDenied) {
    LogCapture log;
    ConsentFlowRig rig;
    ConsentFlowRig::TermsAccepted();
    rig.Region("fr");
    // The fake throws from inside the update request. The flow has to catch it and still call the
    // end callback, or start-up would wait forever.
    rig.form.throwOnUpdate = true;
    rig.Start();
    ASSERT_TRUE(rig.RunToEnd());
    EXPECT_TRUE(log.HasError({"Ferrow flow exception: consent information exploded"}));
    EXPECT_EQ(AnalyticsConsentBridge::LastSignals(), kDenied);
}

TEST(ConsentFlowTest, MissingSettingsSkipTheStepsWithoutHoldingStartUp) {
    LogCapture log;
    // A null text makes the rig pass a null settings object to the manager.
    ConsentFlowRig rig(nullptr);
    rig.Start();
    ASSERT_TRUE(rig.RunToEnd(2));
    EXPECT_TRUE(log.HasError({"Consent steps are skipped"}));
    // Exactly one entry: the skipped flow still tells the SDK about the denial instead of staying
    // silent.
    EXPECT_EQ(rig.analytics.applied, std::vector<ConsentSignals>{kDenied});
}

TEST(ConsentFlowTest, ABrokenStepListSkipsTheStepsWithItsMessage) {
    // Created before the rig, whose constructor parses the settings, so that messages logged while
    // parsing are caught too.
    LogCapture log;
    ConsentFlowRig rig(R"({"steps": ["CmpStep", "GdprStep", "AttStep"]})");
    rig.Start();
    ASSERT_TRUE(rig.RunToEnd(2));
    EXPECT_TRUE(log.HasError({"GDPR step should be first!", "Consent steps are skipped"}));
    EXPECT_EQ(AnalyticsConsentBridge::LastSignals(), kDenied);
}

TEST(ConsentFlowTest, AChangeInThePrivacyOptionsIsAppliedAtOnce) {
    ConsentFlowRig rig;
    ConsentFlowRig::TermsAccepted();
    rig.Region("fr");
    rig.Start();
    ASSERT_TRUE(rig.RunToEnd());
    // The fake's default answer is ten ones, which grants all four signals and gives the later
    // denial something to change.
    ASSERT_EQ(AnalyticsConsentBridge::LastSignals(), kGranted);
    rig.form.privacyOptions = platform::IConsentFormSdk::kStatusRequired;
    EXPECT_TRUE(rig.manager->NeedShowCmpButton());
    rig.form.formAnswer = "0000000000";
    rig.manager->StartCmpFromSettings();
    // The form count rises when the form opens, a frame before its answer arrives, so the wait
    // also needs IsShowing to turn false.
    rig.game.RunUntil(
        [&] { return rig.form.privacyFormsShown == 1 && !consent::SettingsCmpStep::IsShowing(); }, 30);
    rig.game.Step();
    EXPECT_EQ(AnalyticsConsentBridge::LastSignals(), kDenied);
}

} // namespace
} // namespace stopgo::test

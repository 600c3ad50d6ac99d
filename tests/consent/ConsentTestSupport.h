/*
 * Provides the scripted SDKs, the settings texts and the rig that the consent tests share.
 * FakeConsentFormSdk queues its answers and delivers them from a hook in the engine's input phase,
 * so callbacks come while the game is stepped and not inside the request. FakeAnalyticsSdk records
 * what the bridge sends it. ConsentFlowRig connects both to a UserConsentManager: a test changes
 * the fakes and preferences, calls Start, then steps with RunToEnd until the end callback has
 * raised finished.
 */
#pragma once

#include "consent/AnalyticsConsentBridge.h"
#include "consent/IAnalyticsConsentSdk.h"
#include "consent/UserConsentLocalization.h"
#include "consent/UserConsentManager.h"
#include "consent/UserConsentSettings.h"
#include "platform/core/Clock.h"
#include "platform/core/Prefs.h"
#include "platform/engine/EnginePhase.h"
#include "platform/sdk/consent/IConsentFormSdk.h"
#include "platform/sdk/dev/AnswerQueue.h"
#include "platform/sdk/dev/DevSettings.h"
#include "support/HeadlessGame.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace stopgo::test {

// A consent-form SDK whose answers come on the next frame, as scripted by the test.
class FakeConsentFormSdk final : public platform::IConsentFormSdk {
public:
    explicit FakeConsentFormSdk(platform::Engine& engine)
        : _tick(engine.AddHook(platform::EnginePhase::Input, [this] { _answers.Tick(); })) {}

    int updateStatus = kStatusRequired; // what the status reads after an update
    // When set, it is passed to the callback and the status keeps its earlier value.
    std::optional<std::string> updateError;
    bool holdUpdate = false; // keep the update's callback in heldUpdate instead of answering
    bool throwOnUpdate = false;
    std::optional<std::string> loadError;
    // What the player answers in the form; nullopt: the form stays open.
    std::optional<std::string> formAnswer = std::string("1111111111");
    int privacyOptions = kStatusNotRequired;

    // Filled only under holdUpdate. Calling it delivers an answer without touching _status, since
    // the step that sets the status is bypassed.
    ErrorCallback heldUpdate;
    int updates = 0;
    int formsShown = 0;
    int privacyFormsShown = 0;

    // The request is counted before it can throw or be held. updateError and updateStatus are read
    // when the answer is delivered, so a test can still change them after the request.
    void RequestConsentInfoUpdate(ErrorCallback callback) override {
        ++updates;
        if (throwOnUpdate) {
            throw std::runtime_error("consent information exploded");
        }
        if (holdUpdate) {
            heldUpdate = std::move(callback);
            return;
        }
        _answers.Post(1, [this, callback] {
            if (!updateError) {
                _status = updateStatus;
            }
            callback(updateError);
        });
    }
    int ConsentStatus() const override { return _status; }
    int PrivacyOptionsRequirementStatus() const override { return privacyOptions; }
    void LoadForm(ErrorCallback callback) override {
        _answers.Post(1, [this, callback] { callback(loadError); });
    }
    void ShowForm(ErrorCallback callback) override {
        ++formsShown;
        Answer(std::move(callback));
    }
    void ShowPrivacyOptionsForm(ErrorCallback callback) override {
        ++privacyFormsShown;
        Answer(std::move(callback));
    }
    void Reset() override { _status = kStatusUnknown; }

private:
    // The answer is copied now, so changing formAnswer while the form is open has no effect on it.
    // With no answer the callback is discarded, and setting formAnswer later does not revive that
    // form.
    void Answer(ErrorCallback callback) {
        if (!formAnswer) {
            return;
        }
        const std::string purposes = *formAnswer;
        _answers.Post(1, [this, purposes, callback] {
            // The purposes and the status are written before the callback runs, so whatever it
            // triggers already reads the new answer.
            platform::Prefs::SetString("IABTCF_PurposeConsents", purposes);
            _status = kStatusObtained;
            callback(std::nullopt);
        });
    }

    int _status = kStatusUnknown;
    platform::AnswerQueue _answers;
    // Declared after _answers and therefore destroyed before it, as its hook ticks that queue.
    platform::Subscription _tick;
};

// An analytics SDK that is not initialised until the test says so.
class FakeAnalyticsSdk final : public consent::IAnalyticsConsentSdk {
public:
    // Starts true, so signals are accepted at once; tests of the waiting path set it to false
    // before any consent is given.
    bool initialized = true;
    std::vector<consent::ConsentSignals> applied;
    // Counts refused calls too, whereas applied holds only the signals accepted while initialized,
    // so the difference is the number of failed attempts.
    int consentCalls = 0;
    std::optional<bool> collection;

    Result SetConsent(const consent::ConsentSignals& signals) override {
        ++consentCalls;
        if (!initialized) {
            return {Outcome::NotInitialized, {}};
        }
        applied.push_back(signals);
        return {};
    }
    Result SetAnalyticsCollectionEnabled(bool enabled) override {
        if (!initialized) {
            return {Outcome::NotInitialized, {}};
        }
        collection = enabled;
        return {};
    }
};

// GdprStep has to stay first in the list: a list that begins with another step makes the flow skip
// all consent steps.
inline constexpr const char* kStandardSettings = R"({
  "termsLink": "https://terms.test/", "privacyLink": "https://privacy.test/",
  "companyName": "StopGo Games", "companyLogo": "Icon/Lock", "termsPrivacyVersion": "1.0",
  "steps": ["GdprStep", "CmpStep", "AttStep"]
})";

inline constexpr const char* kEnglishOnly = R"({"localizations": [
  {"languageIso": "en-US", "GDPRHeader": "Your privacy matters", "GDPRDescription": "<companyname> asks.",
   "GDPRTermsButton": "Terms of Service", "GDPRPrivacyButton": "Privacy Policy", "GDPRAcceptButton": "Accept"}
]})";

// A headless engine, the fakes and a manager made from settings text; the GDPR window answers only
// to taps unless the test lets the developer settings accept it.
struct ConsentFlowRig {
    explicit ConsentFlowRig(const char* settingsJson = kStandardSettings) : form(game.GetEngine()) {
        platform::DevSettings::SetOverride("consent", "gdpr", "ask");
        platform::DevSettings::SetOverride("consent", "answerFrames", 1);
        consent::AnalyticsConsentBridge::SetSdk(&analytics);
        platform::Clock::SetOverride(1'780'000'000); // 2026-05-28
        manager = std::make_unique<consent::UserConsentManager>(
            form, settingsJson ? consent::UserConsentSettings::FromJsonText(settingsJson, "test") : nullptr,
            consent::UserConsentLocalization::FromJsonText(kEnglishOnly, "test"));
    }
    // The bridge would otherwise keep a pointer to the analytics member after the rig is gone.
    ~ConsentFlowRig() { consent::AnalyticsConsentBridge::SetSdk(nullptr); }

    void Region(const char* code) { platform::DevSettings::SetOverride("consent", "region", code); }
    // The GDPR terms of this version were accepted on an earlier start.
    static void TermsAccepted() {
        // Has to equal termsPrivacyVersion in kStandardSettings for the window to be skipped.
        platform::Prefs::SetString("constpver", "1.0");
        platform::Prefs::SetInt("cons", 1);
    }
    void Start(bool isGpp = false) {
        manager->StartFlow([this] { ++finished; }, isGpp);
    }
    bool RunToEnd(int frames = 600) {
        return game.RunUntil([this] { return finished > 0; }, frames);
    }

    // The order of the members matters: form's constructor needs the engine inside game, and
    // manager is built on form. Destruction runs in reverse, so the manager goes before the
    // objects it was given.
    HeadlessGame game;
    FakeConsentFormSdk form;
    FakeAnalyticsSdk analytics;
    std::unique_ptr<consent::UserConsentManager> manager;
    // A count and not a flag, so zero can show that the flow is still waiting; set it back to zero
    // before a second Start.
    int finished = 0;
};

} // namespace stopgo::test

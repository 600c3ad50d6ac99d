/*
 * Stands in for a consent service: it tracks whether an answer is needed, loads and shows the
 * form, and stores what the player chose. The usual path is RequestConsentInfoUpdate, LoadForm,
 * then ShowForm; the privacy options form needs no load. Each request queues its answer for a
 * later Tick, and a shown form reports success only once it has been answered. The saved purposes
 * text in Prefs is the lasting record from which the status is worked out, while the other state
 * lasts only for the run.
 */
#include "platform/sdk/consent/ConsentFormSdk.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/StaticReset.h"
#include "platform/engine/Engine.h"
#include "platform/json/JsonText.h"
#include "platform/scene/GameObject.h"
#include "platform/sdk/consent/ConsentFormSettings.h"
#include "platform/sdk/consent/ConsentFormView.h"
#include "platform/sdk/dev/AnswerQueue.h"
#include "platform/sdk/dev/AtomicFile.h"
#include "platform/sdk/dev/DevSettings.h"

#include <algorithm>
#include <utility>

namespace stopgo::platform {

namespace {

struct SdkState {
    AnswerQueue answers;
    int status = IConsentFormSdk::kStatusUnknown;
    bool formLoaded = false;
    Ref<ConsentFormView> openForm;
    std::filesystem::path dataDir;
};

SdkState& State() {
    static SdkState state;
    static StaticResetHook hook{[] { State() = SdkState{}; }};
    return state;
}

CallbackList<std::string_view>& FormShownList() {
    static CallbackList<std::string_view> list;
    return list;
}

// With neverAnswers set the closure is simply dropped, so the caller's callback never runs, as
// with a service that hangs.
void Post(bool neverAnswers, std::function<void()> answer) {
    if (!neverAnswers) {
        State().answers.Post(ConsentFormSettings::Current().latencyFrames, std::move(answer));
    }
}

// Saves the answer before anything else reports it. Since OpenForm calls this ahead of the
// caller's callback, that callback already sees the obtained status and the new purposes. The JSON
// record is an extra copy, written only after Open has set a folder.
void WriteAnswer(const std::string& purposes) {
    Prefs::SetString(ConsentFormSdk::kPurposeConsentsKey, purposes);
    Prefs::Save();
    auto& state = State();
    state.status = IConsentFormSdk::kStatusObtained;
    if (!state.dataDir.empty()) {
        Json record = Json::object();
        record[ConsentFormSdk::kPurposeConsentsKey] = purposes;
        record["answeredAtUtc"] = Clock::UtcNowSeconds();
        AtomicFile::Write(state.dataDir / ConsentFormSdk::kAnswerFileName, JsonText::Write(record));
    }
    Log::Info("[ConsentForm] answered: " + purposes);
}

// Draws the form; callback runs once the player (or the developer settings) answered it.
void OpenForm(bool privacyOptions, IConsentFormSdk::ErrorCallback callback) {
    const std::string current = Prefs::GetString(ConsentFormSdk::kPurposeConsentsKey);
    auto& view = ConsentFormView::Open(privacyOptions, current, [callback](const std::string& purposes) {
        WriteAnswer(purposes);
        if (callback) {
            callback(std::nullopt);
        }
    });
    // Stored before the listeners run, so one that asks IsFormOpen gets the form just opened.
    State().openForm = Ref<ConsentFormView>(&view);
    FormShownList().Invoke(privacyOptions ? std::string_view("PrivacyOptionsForm")
                                          : std::string_view("ConsentForm"));
}

} // namespace

// Gives one digit per purpose: for three purposes acceptAll yields "111" and rejectAll "000",
// while a literal such as "101" is returned as it stands, whatever the count. An empty result
// means there is no preset answer, as with "ask".
std::string ConsentFormSettings::AnswerPurposes(int purposeCount) const {
    // A negative count would turn into a huge size once cast, so it is raised to zero first.
    const auto count = static_cast<std::size_t>(std::max(purposeCount, 0));
    if (answer == "acceptAll") {
        return std::string(count, '1');
    }
    if (answer == "rejectAll") {
        return std::string(count, '0');
    }
    // The empty check is needed because all_of is true for an empty range.
    if (!answer.empty() &&
        std::all_of(answer.begin(), answer.end(), [](char c) { return c == '0' || c == '1'; })) {
        return answer;
    }
    return {};
}

const ConsentFormSettings& ConsentFormSettings::Current() {
    static std::uint64_t revision = 0;
    static ConsentFormSettings settings;
    if (const std::uint64_t now = DevSettings::Revision(); now != revision) {
        revision = now;
        settings = DevSettings::Read<ConsentFormSettings>("consent");
        // One purpose is enough to test the text: acceptAll then gives "1", whereas a count of
        // zero would make even valid words look empty. The check sits inside the revision test, so
        // a bad value is logged once per change of the settings.
        if (settings.answer != "ask" && settings.AnswerPurposes(1).empty()) {
            Log::Error(
                "[ConsentForm] dev_settings.json: consent.answer \"" + settings.answer +
                "\" is none of acceptAll, rejectAll, ask or a 0/1 text; the form waits for the player");
        }
    }
    return settings;
}

ConsentFormSdk& ConsentFormSdk::Instance() {
    static ConsentFormSdk sdk;
    return sdk;
}

void ConsentFormSdk::Open(const std::filesystem::path& dataDir) {
    State().dataDir = dataDir;
}

namespace {
// The consent form answers at the start of a frame, after the other stand-ins.
[[maybe_unused]] const bool g_ticksWithTheEngine =
    Engine::AddProcessHook(EnginePhase::Input, 90, &ConsentFormSdk::Tick);
} // namespace

void ConsentFormSdk::Tick() {
    State().answers.Tick();
}

std::size_t ConsentFormSdk::PendingAnswers() {
    return State().answers.Pending();
}

CallbackList<std::string_view>& ConsentFormSdk::FormShown() {
    return FormShownList();
}

bool ConsentFormSdk::IsFormOpen() {
    return State().openForm.Get() != nullptr;
}

void ConsentFormSdk::RequestConsentInfoUpdate(ErrorCallback callback) {
    const auto& settings = ConsentFormSettings::Current();
    // Copied now because settings refers to a shared object that a later reload overwrites.
    const bool fail = settings.fail.update;
    Post(settings.neverAnswer.update, [fail, callback = std::move(callback)] {
        if (fail) {
            if (callback) {
                callback(std::string(
                    "consent information could not be updated (dev_settings consent.fail.update)"));
            }
            return;
        }
        // Any saved text means the player has answered, even one that rejects everything, such as
        // "000". A failed update returns earlier and leaves the status as it was.
        State().status = Prefs::GetString(kPurposeConsentsKey).empty() ? kStatusRequired : kStatusObtained;
        if (callback) {
            callback(std::nullopt);
        }
    });
}

int ConsentFormSdk::ConsentStatus() const {
    return State().status;
}

// Stays unknown until an update or an answer has set the status. After that a saved answer makes
// the options required, and without one they are not.
int ConsentFormSdk::PrivacyOptionsRequirementStatus() const {
    if (State().status == kStatusUnknown) {
        return kStatusUnknown;
    }
    return Prefs::GetString(kPurposeConsentsKey).empty() ? kStatusNotRequired : kStatusRequired;
}

void ConsentFormSdk::LoadForm(ErrorCallback callback) {
    const auto& settings = ConsentFormSettings::Current();
    const bool fail = settings.fail.load;
    Post(settings.neverAnswer.load, [fail, callback = std::move(callback)] {
        // A failed load also discards a form that an earlier call had loaded.
        State().formLoaded = !fail;
        if (callback) {
            callback(fail ? std::optional<std::string>(
                                "the form could not be loaded (dev_settings consent.fail.load)")
                          : std::nullopt);
        }
    });
}

void ConsentFormSdk::ShowForm(ErrorCallback callback) {
    const bool fail = ConsentFormSettings::Current().fail.show;
    Post(false, [fail, callback = std::move(callback)] {
        // Checked when the answer runs, not at the call, so a load that finishes in between
        // counts. The messages follow the order of the tests: a second ShowForm while the first
        // form is open reports "no form is loaded", because the first one used up the load.
        if (fail || !State().formLoaded || IsFormOpen()) {
            if (callback) {
                callback(std::string(fail ? "the form could not be shown (dev_settings consent.fail.show)"
                                     : !State().formLoaded ? "no form is loaded"
                                                           : "a form is already shown"));
            }
            return;
        }
        State().formLoaded = false; // a loaded form is shown once
        // No callback yet: it is handed on and runs after the player's answer has been saved.
        OpenForm(false, callback);
    });
}

void ConsentFormSdk::ShowPrivacyOptionsForm(ErrorCallback callback) {
    const bool fail = ConsentFormSettings::Current().fail.show;
    Post(false, [fail, callback = std::move(callback)] {
        // No test of formLoaded here, and a form loaded for ShowForm stays available.
        if (fail || IsFormOpen()) {
            if (callback) {
                callback(std::string(fail ? "the form could not be shown (dev_settings consent.fail.show)"
                                          : "a form is already shown"));
            }
            return;
        }
        OpenForm(true, callback);
    });
}

// Returns to the state before the first update, so the next one finds no saved answer and reports
// that consent is required. An open form, queued answers and the JSON record are left alone.
void ConsentFormSdk::Reset() {
    auto& state = State();
    state.status = kStatusUnknown;
    state.formLoaded = false;
    Prefs::DeleteKey(kPurposeConsentsKey);
    Prefs::Save();
}

} // namespace stopgo::platform

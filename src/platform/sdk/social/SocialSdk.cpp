/*
 * Holds back app events until a delayed initialisation has completed. Init posts a callback to the
 * shared answer queue, Tick advances that queue from the engine's Input phase, and the callback
 * raises the flag that LogAppEvent checks before it writes to the event sink. Events logged
 * earlier are dropped with a warning, not kept for later.
 */
#include "platform/sdk/social/SocialSdk.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/analytics/AnalyticsEventSink.h"
#include "platform/sdk/dev/AnswerQueue.h"
#include "platform/sdk/dev/DevSettings.h"

namespace stopgo::platform {

namespace {
struct SocialSettings {
    int latencyFrames = 1;
    bool neverInitializes = false;

    template <class V> void Fields(V& v) {
        v("latencyFrames", latencyFrames);
        v("neverInitializes", neverInitializes);
    }
};

struct SdkState {
    AnswerQueue answers;
    bool initialized = false;
};

SdkState& State() {
    static SdkState state;
    static StaticResetHook hook{[] { State() = SdkState{}; }};
    return state;
}
} // namespace

namespace {
// The stand-in answers at the start of a frame, as the real SDK calls back on the main thread.
[[maybe_unused]] const bool g_ticksWithTheEngine =
    Engine::AddProcessHook(EnginePhase::Input, 50, &SocialSdk::Tick);
} // namespace

void SocialSdk::Tick() {
    State().answers.Tick();
}

std::size_t SocialSdk::PendingAnswers() {
    return State().answers.Pending();
}

void SocialSdk::Init(std::function<void()> onInitialized) {
    const auto settings = DevSettings::Read<SocialSettings>(kSdkName);
    if (settings.neverInitializes) {
        // Nothing is posted, so onInitialized is not called and this Init leaves the flag as it
        // was.
        return;
    }
    State().answers.Post(settings.latencyFrames, [onInitialized = std::move(onInitialized)] {
        // The flag goes up before the caller's callback runs, so events logged from inside that
        // callback are already accepted.
        State().initialized = true;
        if (onInitialized) {
            onInitialized();
        }
    });
}

bool SocialSdk::IsInitialized() {
    return State().initialized;
}

void SocialSdk::LogAppEvent(std::string_view name) {
    if (!State().initialized) {
        Log::Warning("[Social] app event before initialisation dropped: " + std::string(name));
        return;
    }
    AnalyticsEventSink::WriteEvent(kSdkName, name, {});
}

} // namespace stopgo::platform

#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace stopgo::platform {

// The local social SDK: app events go to AnalyticsEventSink marked "social". The "social" section of
// the developer settings: {"latencyFrames": 1, "neverInitializes": false}. Initialisation completes
// on a later Tick. Class-level, one per process. Main thread only.
class SocialSdk {
public:
    static constexpr const char* kSdkName = "social";

    static void Tick();
    static std::size_t PendingAnswers();

    static void Init(std::function<void()> onInitialized);
    static bool IsInitialized();
    static void LogAppEvent(std::string_view name);
};

} // namespace stopgo::platform

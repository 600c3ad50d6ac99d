/*
 * Keeps two flags and a subscriber list in one function-local static, which the public methods
 * reach through GetState. Success sets its flag and runs the callbacks, while failure sets just
 * its own flag, so code that waits for either outcome has to poll the failed flag.
 */
#include "frame/remoteconfig/RemoteConfigFetchState.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/rx/CallbackList.h"

#include <exception>
#include <string>

namespace stopgo::frame {

namespace {
struct State {
    bool completed = false;
    bool failed = false;
    platform::CallbackList<> onCompleted;
};

State& GetState() {
    static State state;
    // The reset empties the fields in place, so references handed out earlier stay valid.
    static platform::StaticResetHook reset{[] {
        GetState().completed = false;
        GetState().failed = false;
        GetState().onCompleted.Clear();
    }};
    return state;
}
} // namespace

bool RemoteConfigFetchState::IsRemoteConfigFetchCompleted() {
    return GetState().completed;
}
bool RemoteConfigFetchState::IsRemoteConfigFetchFailed() {
    return GetState().failed;
}

void RemoteConfigFetchState::CompleteFetch() {
    // The flag is set first, so a callback that asks IsRemoteConfigFetchCompleted already gets
    // true.
    GetState().completed = true;
    GetState().onCompleted.Invoke();
}

void RemoteConfigFetchState::FailFetch() {
    GetState().failed = true;
}

// The completed flag is not consulted here, so a caller that may come late should check it as
// well.
platform::Subscription RemoteConfigFetchState::SubscribeFetchCompleted(std::function<void()> onCompleted) {
    // Guarded per subscriber, so one failing reader does not keep the fetch from the others.
    return GetState().onCompleted.Add([fn = std::move(onCompleted)] {
        try {
            fn();
        } catch (const std::exception& e) {
            platform::Log::Error(
                std::string("[RemoteConfig] OnRemoteConfigFetchCompleted subscriber threw: ") + e.what());
        } catch (...) {
            platform::Log::Error("[RemoteConfig] OnRemoteConfigFetchCompleted subscriber threw");
        }
    });
}

} // namespace stopgo::frame

#pragma once

#include "platform/rx/Subscription.h"

#include <functional>

namespace stopgo::frame {

// The class-level state of the run's one remote-configuration fetch. The SDK loader's remote
// configuration step writes it; the start-up wait and the ads service read it. Never reset during
// a run: a fetch that completed or failed stays so.
class RemoteConfigFetchState {
public:
    static bool IsRemoteConfigFetchCompleted();
    static bool IsRemoteConfigFetchFailed();

    // Sets the completed flag, then tells the subscribers; one that throws is logged and the
    // others are still told.
    static void CompleteFetch();
    static void FailFetch();

    // Raised once, when the fetch completes (not when it fails).
    [[nodiscard]] static platform::Subscription SubscribeFetchCompleted(std::function<void()> onCompleted);
};

} // namespace stopgo::frame

#pragma once

#include "platform/rx/Subscription.h"

#include <functional>
#include <string>

namespace stopgo::frame {

// Sign-in to the games platform. Callbacks are one-shot and may be empty; a failed sign-in still
// calls back.
class IPlatformAuthService {
public:
    virtual ~IPlatformAuthService() = default;
    // Raised after a successful sign-in.
    [[nodiscard]] virtual platform::Subscription OnAuthenticated(std::function<void()> handler) = 0;
    virtual bool IsAuthenticated() const = 0;
    // Silent sign-in at start-up.
    virtual void Authenticate(std::function<void()> callback) = 0;
    // Sign-in the player asked for.
    virtual void ManuallyAuthenticate(std::function<void()> callback) = 0;
    // Empty while not signed in.
    virtual std::string GetUserId() const = 0;
    virtual std::string GetUserDisplayName() const = 0;
};

} // namespace stopgo::frame

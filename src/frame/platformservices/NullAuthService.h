#pragma once

#include "frame/platformservices/IPlatformAuthService.h"
#include "platform/rx/CallbackList.h"

namespace stopgo::frame {

// Signs nobody in: both sign-ins call back at once, never raise OnAuthenticated, and the user id
// and name stay empty. For builds and tests without the games platform.
class NullAuthService final : public IPlatformAuthService {
public:
    platform::Subscription OnAuthenticated(std::function<void()> handler) override {
        return _onAuthenticated.Add(std::move(handler));
    }
    bool IsAuthenticated() const override { return false; }
    void Authenticate(std::function<void()> callback) override {
        if (callback) {
            callback();
        }
    }
    void ManuallyAuthenticate(std::function<void()> callback) override { Authenticate(std::move(callback)); }
    std::string GetUserId() const override { return {}; }
    std::string GetUserDisplayName() const override { return {}; }

private:
    platform::CallbackList<> _onAuthenticated;
};

} // namespace stopgo::frame

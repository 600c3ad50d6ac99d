#pragma once

#include "frame/platformservices/IPlatformAuthService.h"
#include "platform/rx/CallbackList.h"

#include <memory>

namespace stopgo::platform {
class IGamesPlatformSdk;
}

namespace stopgo::integration {

// Sign-in through the games platform's plug-in. The signed-in state changes only when a sign-in
// answers: success signs in and raises OnAuthenticated, any other status signs out (no event); the
// caller's callback runs after that, whatever the status.
class GamesPlatformAuthService final : public frame::IPlatformAuthService {
public:
    explicit GamesPlatformAuthService(platform::IGamesPlatformSdk& sdk);

    platform::Subscription OnAuthenticated(std::function<void()> handler) override;
    bool IsAuthenticated() const override { return _isAuthenticated; }
    void Authenticate(std::function<void()> callback) override;
    void ManuallyAuthenticate(std::function<void()> callback) override;
    // The plug-in's id while signed in here, else empty (even when the plug-in would answer).
    std::string GetUserId() const override;
    // Asked of the plug-in without a sign-in check.
    std::string GetUserDisplayName() const override;

private:
    void SignIn(bool silent, std::function<void()> callback);

    platform::IGamesPlatformSdk& _sdk;
    bool _isAuthenticated = false;
    platform::CallbackList<> _onAuthenticated;
    // The plug-in may answer after this service is gone (the root scope is torn down first).
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace stopgo::integration

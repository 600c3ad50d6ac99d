/*
 * Keeps a signed-in flag that follows the plug-in's answers. Both public sign-in methods go
 * through SignIn and differ only in the silent flag. Its answer handler updates the state, raises
 * OnAuthenticated on success and then runs the caller's callback.
 */
#include "integration/platformservices/GamesPlatformAuthService.h"

#include "platform/core/Log.h"
#include "platform/sdk/games/IGamesPlatformSdk.h"

#include <exception>
#include <string>

namespace stopgo::integration {

GamesPlatformAuthService::GamesPlatformAuthService(platform::IGamesPlatformSdk& sdk) : _sdk(sdk) {}

platform::Subscription GamesPlatformAuthService::OnAuthenticated(std::function<void()> handler) {
    return _onAuthenticated.Add(std::move(handler));
}

void GamesPlatformAuthService::Authenticate(std::function<void()> callback) {
    SignIn(/*silent=*/true, std::move(callback));
}

void GamesPlatformAuthService::ManuallyAuthenticate(std::function<void()> callback) {
    SignIn(/*silent=*/false, std::move(callback));
}

std::string GamesPlatformAuthService::GetUserId() const {
    return _isAuthenticated ? _sdk.GetUserId() : std::string();
}

std::string GamesPlatformAuthService::GetUserDisplayName() const {
    return _sdk.GetUserDisplayName();
}

void GamesPlatformAuthService::SignIn(bool silent, std::function<void()> callback) {
    // Only a weak reference is captured, so it expires with the service. The handler tests it
    // before touching any member, and a late answer then drops the caller's callback as well.
    std::weak_ptr<bool> alive = _alive;
    _sdk.Authenticate(silent, [this, alive, callback = std::move(callback)](platform::SignInStatus status) {
        if (alive.expired()) {
            return;
        }
        // Set before the listeners run, so one that calls IsAuthenticated or GetUserId already
        // sees the new state.
        _isAuthenticated = status == platform::SignInStatus::Success;
        if (_isAuthenticated) {
            // A throwing listener must not keep the start-up waiting for the callback below.
            try {
                _onAuthenticated.Invoke();
            } catch (const std::exception& e) {
                platform::Log::Error(std::string("[GamesPlatformAuth] an OnAuthenticated listener threw: ") +
                                     e.what());
            } catch (...) {
                platform::Log::Error("[GamesPlatformAuth] an OnAuthenticated listener threw");
            }
        }
        if (callback) {
            callback();
        }
    });
}

} // namespace stopgo::integration

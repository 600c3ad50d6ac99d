/*
 * Runs the start-up as a routine: it requests the application id, stores it in process-wide state,
 * then calls Load on each loader in turn. A failed id request does not stop the loaders.
 * AttributionSdkLoader reads the stored id through the static accessors, which is why the request
 * must finish before the loaders start.
 */
#include "integration/sdkloading/SDKLoader.h"

#include "integration/identity/ApplicationIdentity.h"
#include "integration/sdkloading/AttributionSdkLoader.h"
#include "integration/sdkloading/MediationSdkLoader.h"
#include "integration/sdkloading/RemoteConfigLoader.h"
#include "integration/sdkloading/SocialSdkLoader.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/sdk/identity/IdMask.h"

#include <deque>
#include <exception>

namespace stopgo::integration {

namespace {
// userId is meaningful while success is true; a failed request clears the flag alone.
struct UserIdState {
    bool success = false;
    std::string userId;
};

UserIdState& State() {
    static UserIdState state;
    // The reset puts back success = false and an empty id. Its lambda calls State() again, so it
    // must not run while the hook is still being constructed, when the statics are not yet all
    // initialised.
    static platform::StaticResetHook hook{[] { State() = UserIdState{}; }};
    return state;
}
} // namespace

SDKLoader::SDKLoader(frame::IStaticDataService& staticDataService, frame::RemoteConfigProvider& remoteConfig,
                     IMediationSdk* mediationSdk) {
    // The order of these lines is the start order, since StartLoadingOperations walks the vector
    // from front to back.
    _loadingOperations.push_back(std::make_unique<RemoteConfigLoader>(staticDataService, remoteConfig));
    _loadingOperations.push_back(std::make_unique<MediationSdkLoader>(mediationSdk));
    _loadingOperations.push_back(std::make_unique<SocialSdkLoader>());
    _loadingOperations.push_back(std::make_unique<AttributionSdkLoader>());
}

SDKLoader::SDKLoader(std::vector<std::unique_ptr<ILoadingOperation>> operations)
    : _loadingOperations(std::move(operations)) {}

SDKLoader::~SDKLoader() = default;

bool SDKLoader::UserIdRequestSuccess() {
    return State().success;
}

const std::string& SDKLoader::UserId() {
    return State().userId;
}

void SDKLoader::Load() {
    _routines.Start(LoadAsync());
}

platform::Routine SDKLoader::LoadAsync() {
    platform::Routine request = RequestApplicationId();
    // Waits for the request to end, not for it to succeed: RequestApplicationId logs a failed
    // result and returns normally, so the loaders start either way.
    co_await request;
    StartLoadingOperations();
}

platform::Routine SDKLoader::RequestApplicationId() {
    using namespace Tarvelo::Application::Identity;
    platform::Log::Info("Request Application Id...");
    // Lives in this coroutine's frame, so the pointer given to RequestAsync stays valid across the
    // co_await below.
    IdentityResult result(std::string(), false, std::string());
    platform::Routine request = ApplicationIdentity::RequestAsync(&result);
    co_await request;
    if (result.IsSuccess()) {
        State().success = true;
        State().userId = result.Result();
        platform::Log::Info("Application Id : " + platform::IdMask::Mask(result.Result()));
    } else {
        // userId keeps its former value here, so callers must check UserIdRequestSuccess before
        // they use UserId.
        State().success = false;
        platform::Log::Error("Something went wrong : " + result.Message());
    }
}

void SDKLoader::StartLoadingOperations() {
    // The queue holds plain pointers while _loadingOperations keeps ownership, so the loaders
    // outlive this call and any SDK answers that refer to them can still find them. Calling this
    // method again would load them all again.
    std::deque<ILoadingOperation*> queue;
    for (const auto& operation : _loadingOperations) {
        queue.push_back(operation.get());
    }
    while (!queue.empty()) {
        ILoadingOperation* operation = queue.front();
        queue.pop_front();
        // The try sits inside the loop so that one loader's exception ends that loader's turn
        // alone; the second catch covers thrown objects that do not derive from std::exception.
        try {
            operation->Load();
        } catch (const std::exception& e) {
            platform::Log::Error(std::string("Catch System.Exception: ") + e.what());
        } catch (...) {
            platform::Log::Error("Catch System.Exception: unknown exception");
        }
    }
}

} // namespace stopgo::integration

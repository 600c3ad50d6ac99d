/*
 * Puts a cancel-the-previous rule and an exception barrier in front of another identity source.
 * RequestAsync swaps in a new cancellation source and hands its token to Forward, which awaits the
 * wrapped source and turns anything thrown into a failed result.
 */
#include "integration/identity/PlatformIdentity.h"

#include "integration/identity/DesktopIdentity.h"

#include <exception>

namespace stopgo::integration::Tarvelo::Application::Identity {

PlatformIdentity::PlatformIdentity() : PlatformIdentity(Create()) {}

PlatformIdentity::PlatformIdentity(std::unique_ptr<IApplicationIdentity> identity)
    : _identity(std::move(identity)) {}

std::unique_ptr<IApplicationIdentity> PlatformIdentity::Create() {
    return std::make_unique<DesktopIdentity>();
}

platform::Routine PlatformIdentity::RequestAsync(double timeoutSeconds, Common::CancellationToken token,
                                                 IdentityResult* result) {
    // This function is not a coroutine, so the earlier request is cancelled at the call itself,
    // not when the returned routine is awaited.
    if (_source) {
        _source->Cancel();
    }
    // Linking to the caller's token lets either the caller or a later request stop this one.
    _source = std::make_unique<Common::CancellationSource>(token);
    return Forward(_identity.get(), timeoutSeconds, _source->Token(), result);
}

platform::Routine PlatformIdentity::Forward(IApplicationIdentity* identity, double timeoutSeconds,
                                            Common::CancellationToken token, IdentityResult* result) {
    try {
        platform::Routine request = identity->RequestAsync(timeoutSeconds, token, result);
        co_await request;
    } catch (const std::exception& e) {
        *result = IdentityResult(std::string(), false, std::string("Unexpected exception: ") + e.what());
    } catch (...) {
        *result = IdentityResult(std::string(), false, "Unexpected exception: unknown");
    }
}

} // namespace stopgo::integration::Tarvelo::Application::Identity

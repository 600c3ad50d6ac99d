#pragma once

#include "integration/identity/IApplicationIdentity.h"

#include <memory>

namespace stopgo::integration::Tarvelo::Application::Identity {

// The device's identity source behind one request at a time: a new request cancels the one in
// flight. On desktop the source is DesktopIdentity (the install id).
class PlatformIdentity final : public IApplicationIdentity {
public:
    PlatformIdentity();
    explicit PlatformIdentity(std::unique_ptr<IApplicationIdentity> identity);

    platform::Routine RequestAsync(double timeoutSeconds, Common::CancellationToken token,
                                   IdentityResult* result) override;

    static std::unique_ptr<IApplicationIdentity> Create();

private:
    static platform::Routine Forward(IApplicationIdentity* identity, double timeoutSeconds,
                                     Common::CancellationToken token, IdentityResult* result);

    std::unique_ptr<IApplicationIdentity> _identity;
    std::unique_ptr<Common::CancellationSource> _source;
};

} // namespace stopgo::integration::Tarvelo::Application::Identity

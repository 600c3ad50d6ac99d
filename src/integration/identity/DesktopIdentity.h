#pragma once

#include "integration/identity/IApplicationIdentity.h"

namespace stopgo::integration::Tarvelo::Application::Identity {

// The desktop's identity source: the device provider's install id (platform::AppIdProvider).
// Each request has its own answer slot, so a late answer to an attempt that timed out can never
// complete a later attempt.
class DesktopIdentity final : public IApplicationIdentity {
public:
    platform::Routine RequestAsync(double timeoutSeconds, Common::CancellationToken token,
                                   IdentityResult* result) override;

private:
    static platform::Routine Request(double timeoutSeconds, Common::CancellationToken token,
                                     IdentityResult* result);
};

} // namespace stopgo::integration::Tarvelo::Application::Identity

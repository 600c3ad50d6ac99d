#pragma once

#include "integration/common/CancellationToken.h"
#include "integration/common/OperationResult.h"
#include "platform/routine/Routine.h"

#include <string>

namespace stopgo::integration::Tarvelo::Application::Identity {

using IdentityResult = Common::OperationResultOf<std::string>;

// A source of the application id. RequestAsync is awaited as a child routine and writes its
// outcome to *result (which must outlive it); it never throws: every failure is a failed result
// with an empty id.
class IApplicationIdentity {
public:
    virtual ~IApplicationIdentity() = default;
    virtual platform::Routine RequestAsync(double timeoutSeconds, Common::CancellationToken token,
                                           IdentityResult* result) = 0;
};

} // namespace stopgo::integration::Tarvelo::Application::Identity

/*
 * Turns the provider's callback interface into a routine that can be awaited. Request gives the
 * provider a success and a failure callback that both fill one slot, waits for that slot through
 * WaitWhileOrTimeout, and then writes the answer, a timeout or a cancellation to the caller's
 * result.
 */
#include "integration/identity/DesktopIdentity.h"

#include "integration/common/Tasks.h"
#include "platform/core/NumberText.h"
#include "platform/sdk/identity/AppIdProvider.h"

#include <memory>
#include <optional>

namespace stopgo::integration::Tarvelo::Application::Identity {

platform::Routine DesktopIdentity::RequestAsync(double timeoutSeconds, Common::CancellationToken token,
                                                IdentityResult* result) {
    return Request(timeoutSeconds, std::move(token), result);
}

platform::Routine DesktopIdentity::Request(double timeoutSeconds, Common::CancellationToken token,
                                           IdentityResult* result) {
    // The callbacks and the waiter share ownership of the slot, so an answer that comes after this
    // routine has ended still writes to live memory.
    auto answer = std::make_shared<std::optional<IdentityResult>>();
    platform::AppIdProvider::GetAppId(
        [answer](const std::string& id) {
            // An empty id is no id: it fails now instead of waiting out the time-out.
            *answer = id.empty() ? IdentityResult(std::string(), false, "Empty application id")
                                 : IdentityResult(id, true, std::string());
        },
        [answer](const std::optional<std::string>& message) {
            *answer = IdentityResult(std::string(), false, message.value_or("Null"));
        });
    Common::WaitOutcome outcome;
    platform::Routine wait = Common::Tasks::WaitWhileOrTimeout([answer] { return !answer->has_value(); },
                                                               timeoutSeconds, token, &outcome);
    co_await wait;
    // A timeout takes precedence when both flags are set. With neither set the waiter has returned
    // false, so the slot holds a value and the double dereference below is valid.
    if (outcome.TimedOut) {
        *result = IdentityResult(std::string(), false,
                                 "Timeout (" + platform::NumberText::FormatDouble(timeoutSeconds) + "s)");
    } else if (outcome.Cancelled) {
        *result = IdentityResult(std::string(), false, "Operation cancelled");
    } else {
        *result = std::move(**answer);
    }
}

} // namespace stopgo::integration::Tarvelo::Application::Identity

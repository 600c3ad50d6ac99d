#pragma once

#include "integration/identity/IApplicationIdentity.h"
#include "integration/identity/Options.h"
#include "platform/rx/CallbackList.h"

#include <memory>
#include <string_view>

namespace stopgo::integration::Tarvelo::Application::Identity {

// Obtains the application id with retries and always completes with a result instead of throwing.
// Class-level, one per process. Main thread only.
class ApplicationIdentity {
public:
    static constexpr std::string_view Version = "1.5.1";
    static constexpr std::string_view kLogPrefix = "[ApplicationIdentity]: ";

    // Raised with every result RequestAsync completes with.
    static platform::CallbackList<const IdentityResult&>& Completed();
    // The source asked; a PlatformIdentity over the device's provider unless tests set another.
    static IApplicationIdentity& Identity();
    static void SetIdentity(std::unique_ptr<IApplicationIdentity> identity);

    // RetrieveAsync, then Completed; the result lands in *result (await the routine).
    static platform::Routine RequestAsync(Options options, IdentityResult* result);
    static platform::Routine RequestAsync(IdentityResult* result) { return RequestAsync(Options(), result); }

    // Tries max(0, RetryAttempts) + 1 times, waiting RetryInterval of real time after every failed
    // attempt (the last one too); the failures are folded into one message.
    static platform::Routine RetrieveAsync(Options options, IdentityResult* result);

    static void Log(std::string_view message);
    static void PrintVersion();
};

} // namespace stopgo::integration::Tarvelo::Application::Identity

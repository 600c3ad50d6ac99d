#pragma once

namespace stopgo::platform {

// How a games-platform sign-in ended; Success is the first value, as the platform's is.
enum class SignInStatus {
    Success,
    SignInRequired, // a silent sign-in found no account it may use without asking
    Canceled,       // the player closed the sign-in window
    InternalError,  // the platform failed
};

} // namespace stopgo::platform

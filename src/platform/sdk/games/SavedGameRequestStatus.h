#pragma once

namespace stopgo::platform {

// How a saved-game request ended.
enum class SavedGameRequestStatus {
    Success,
    AuthenticationError, // nobody is signed in
    BadInputError,       // a file name the platform does not take, or a game that is not open
    InternalError,       // the platform failed (a failure switch of the developer settings)
};

} // namespace stopgo::platform

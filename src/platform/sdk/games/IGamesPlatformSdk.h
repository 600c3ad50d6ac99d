#pragma once

#include "platform/sdk/games/ConflictResolutionStrategy.h"
#include "platform/sdk/games/SavedGameData.h"
#include "platform/sdk/games/SavedGameMetadata.h"
#include "platform/sdk/games/SavedGameOpenResult.h"
#include "platform/sdk/games/SavedGameRequestStatus.h"
#include "platform/sdk/games/SignInStatus.h"

#include <functional>
#include <string>
#include <string_view>

namespace stopgo::platform {

// The games platform's plug-in as the game drives it: sign-in, saved games in the player's cloud,
// achievements. Every operation answers through its callback, on the main thread and on a later
// frame, never inside the call; an empty callback is simply not called. Saved games and
// achievements fail while nobody is signed in.
class IGamesPlatformSdk {
public:
    using SignInCallback = std::function<void(SignInStatus)>;
    using OpenCallback = std::function<void(const SavedGameOpenResult&)>;
    using ReadCallback = std::function<void(SavedGameRequestStatus, const SavedGameData&)>;
    using CommitCallback = std::function<void(SavedGameRequestStatus, const SavedGameMetadata&)>;
    using StatusCallback = std::function<void(SavedGameRequestStatus)>;
    using AchievementCallback = std::function<void(bool success)>;

    virtual ~IGamesPlatformSdk() = default;

    // Silent: at start-up, without any window; manual: the player asked to sign in.
    virtual void Authenticate(bool silent, SignInCallback callback) = 0;
    // Whether the last sign-in that answered succeeded.
    virtual bool IsAuthenticated() const = 0;
    // The signed-in player's id and name; empty while nobody is signed in.
    virtual std::string GetUserId() const = 0;
    virtual std::string GetUserDisplayName() const = 0;

    // Opens (or creates, empty) the named saved game, settling a conflict with another device's
    // copy by strategy. Names: 1 to 100 of A-Z a-z 0-9 - . _ ~, starting with a letter or digit.
    virtual void OpenSavedGame(std::string_view fileName, ConflictResolutionStrategy strategy,
                               OpenCallback callback) = 0;
    // The open game's bytes (empty for a new game).
    virtual void ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) = 0;
    // Replaces the open game's bytes and closes it; the callback gets the closed metadata.
    virtual void CommitUpdate(const SavedGameMetadata& game, SavedGameData data, CommitCallback callback) = 0;
    // Deletes the open game (and any conflicting copy) and closes it.
    virtual void Delete(const SavedGameMetadata& game, StatusCallback callback) = 0;

    virtual void UnlockAchievement(std::string_view id, AchievementCallback callback) = 0;
    // Raises an incremental achievement's steps to at least steps (never lowers them).
    virtual void SetStepsAtLeast(std::string_view id, int steps, AchievementCallback callback) = 0;
    // Adds steps (at least 1) to an incremental achievement.
    virtual void IncrementAchievement(std::string_view id, int steps, AchievementCallback callback) = 0;
    // Shows a hidden achievement to the player.
    virtual void RevealAchievement(std::string_view id, AchievementCallback callback) = 0;
};

} // namespace stopgo::platform

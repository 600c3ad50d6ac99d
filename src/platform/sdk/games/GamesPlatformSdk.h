#pragma once

#include "platform/sdk/games/AchievementState.h"
#include "platform/sdk/games/IGamesPlatformSdk.h"

#include <cstddef>
#include <filesystem>
#include <optional>

namespace stopgo::platform {

// The local games platform: answers from the "games" section of the developer settings (see
// GamesPlatformSettings; without it the player signs in and everything succeeds), one frame later
// by default. The cloud is <dataDir>/cloud (see GamesCloudStore), apart from the local data, so a
// later run finds what an earlier one committed. The state is class-level, as the platform's
// plug-in is one per process; the object is only the interface's face. Main thread only.
class GamesPlatformSdk final : public IGamesPlatformSdk {
public:
    static constexpr int kMaxFileNameLength = 100;

    // The one object to register or hand to the game's services.
    static GamesPlatformSdk& Instance();
    // Keeps the cloud under <dataDir>/cloud from now on; without it, in memory for the run.
    static void Open(const std::filesystem::path& dataDir);
    // Once a frame (the lead's frame calls it): re-reads the developer settings when due and runs
    // the answers due this frame. Answers asked for from inside those wait for a later Tick.
    static void Tick();
    // Answers promised and not yet given (never-answered calls are not counted).
    static std::size_t PendingAnswers();

    // Developer tools, applied at once (not platform calls):
    // Leaves another device's copy of a saved game in the cloud, so the next open finds a conflict.
    static bool PutConflictingCopy(std::string_view fileName, const SavedGameData& data);
    // What the cloud records for an achievement; nullopt when nothing was ever reported.
    static std::optional<AchievementState> RecordedAchievement(std::string_view id);

    void Authenticate(bool silent, SignInCallback callback) override;
    bool IsAuthenticated() const override;
    std::string GetUserId() const override;
    std::string GetUserDisplayName() const override;

    void OpenSavedGame(std::string_view fileName, ConflictResolutionStrategy strategy,
                       OpenCallback callback) override;
    void ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) override;
    void CommitUpdate(const SavedGameMetadata& game, SavedGameData data, CommitCallback callback) override;
    void Delete(const SavedGameMetadata& game, StatusCallback callback) override;

    void UnlockAchievement(std::string_view id, AchievementCallback callback) override;
    void SetStepsAtLeast(std::string_view id, int steps, AchievementCallback callback) override;
    void IncrementAchievement(std::string_view id, int steps, AchievementCallback callback) override;
    void RevealAchievement(std::string_view id, AchievementCallback callback) override;
};

} // namespace stopgo::platform

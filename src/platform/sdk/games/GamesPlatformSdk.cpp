/*
 * Plays the games platform locally: a request notes the sign-in state and the switches at the
 * moment of the call and queues its work as an answer, which Tick later runs. Because the cloud is
 * touched inside the queued answer, the work sees whatever earlier answers have written or closed.
 * Saved games follow a handle: OpenSavedGame issues it, reading, committing and deleting check it,
 * and a successful commit or delete retires it. Achievement reports share one path that reads all
 * records, changes one, applies its step goal and writes them back.
 */
#include "platform/sdk/games/GamesPlatformSdk.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/engine/Engine.h"
#include "platform/sdk/dev/AnswerQueue.h"
#include "platform/sdk/dev/DevSettings.h"
#include "platform/sdk/games/GamesCloudStore.h"
#include "platform/sdk/games/GamesPlatformSettings.h"

#include <algorithm>
#include <climits>
#include <map>

namespace stopgo::platform {

namespace {
using Shelf = GamesCloudStore::Shelf;

// A static reset replaces this whole object, so the player is signed out, no game is open, and the
// cloud has no folder until Open is called again.
struct SdkState {
    GamesCloudStore cloud;
    AnswerQueue answers;
    bool authenticated = false;
    std::map<std::uint64_t, std::string> openGames; // handle -> file name
    std::uint64_t settingsRevision = 0;             // DevSettings revisions start at 1
    GamesPlatformSettings settings;
};

// Outside the state, so metadata kept from before a reset never matches a newer open.
std::uint64_t g_nextHandle = 1;

SdkState& State() {
    // Built on first use, which also registers the reset hook, so no caller can reach the state
    // before the hook exists.
    static SdkState state;
    static StaticResetHook hook{[] { State() = SdkState{}; }};
    return state;
}

const GamesPlatformSettings& Settings() {
    auto& state = State();
    // Section reads log on every call, so the record is read again only when the revision moves.
    // The initial 0 matches no revision, which forces a read on first use and after a reset. The
    // returned reference is to shared state that a later call may refill, so queued answers copy
    // the values they need.
    if (const std::uint64_t revision = DevSettings::Revision(); revision != state.settingsRevision) {
        state.settingsRevision = revision;
        state.settings = DevSettings::Read<GamesPlatformSettings>("games");
    }
    return state.settings;
}

// Posts answer for the configured latency, or drops it when the operation never answers.
void Answer(bool neverAnswers, std::function<void()> answer) {
    // Dropping the answer drops the operation too, since its work lives inside the function: a
    // never-answered sign-in, for example, leaves the signed-in state as it was.
    if (!neverAnswers) {
        State().answers.Post(Settings().latencyFrames, std::move(answer));
    }
}

bool IsFileName(std::string_view name) {
    // The empty check must come first, because front() below needs at least one character. A name
    // of 100 characters passes and one of 101 does not.
    if (name.empty() || name.size() > static_cast<std::size_t>(GamesPlatformSdk::kMaxFileNameLength)) {
        return false;
    }
    const auto isAlnum = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
    };
    // With no slash and no leading dot accepted, a name such as ".." is refused and a stored file
    // lands directly in its shelf's folder. "slot_1" passes, "_slot" does not.
    return isAlnum(name.front()) && std::all_of(name.begin(), name.end(), [&](char c) {
               return isAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~';
           });
}

bool CheckFileName(std::string_view name) {
    if (IsFileName(name)) {
        return true;
    }
    Log::Error("[GamesPlatform] refused the saved-game name \"" + std::string(name) + "\"");
    return false;
}

// Whether the metadata comes from an open that no commit or delete has closed yet.
bool IsOpen(const SavedGameMetadata& game) {
    const auto& open = State().openGames;
    const auto it = open.find(game.handle);
    // Both parts must match, so a live handle paired with another file name is refused. Handle 0
    // is never found, because issued handles start at 1.
    return it != open.end() && it->second == game.fileName;
}

// The status every saved-game request on an open game starts from; Success means go on.
SavedGameRequestStatus Precheck(bool signedIn, const SavedGameMetadata& game, bool failing) {
    // The order decides which error wins: a signed-out caller with a closed game gets
    // AuthenticationError, and the failure switch shows only for a request that would otherwise go
    // on. signedIn is the value from the time of the call, while IsOpen looks at the moment of the
    // answer, so a second commit queued with the same metadata gets BadInputError once the first
    // has closed it.
    if (!signedIn) {
        return SavedGameRequestStatus::AuthenticationError;
    }
    if (!IsOpen(game)) {
        return SavedGameRequestStatus::BadInputError;
    }
    return failing ? SavedGameRequestStatus::InternalError : SavedGameRequestStatus::Success;
}

SavedGameOpenResult OpenNow(const std::string& fileName, ConflictResolutionStrategy strategy,
                            bool forceConflict) {
    auto& state = State();
    SavedGameOpenResult result;
    const auto stored = state.cloud.Read(Shelf::Saves, fileName);
    const auto other = state.cloud.Read(Shelf::Conflicts, fileName);
    if (other || forceConflict) {
        result.conflict = true;
        // A game with no stored save takes part in a conflict as empty bytes.
        result.original = stored.value_or(SavedGameData{});
        result.unmerged = other.value_or(result.original); // made up by the switch: the same bytes
        // The save is written before the other copy is removed, so a failed write leaves that copy
        // for the next open to find. UseLastKnownGood needs no write, because the save already
        // holds the chosen bytes.
        if (strategy == ConflictResolutionStrategy::UseUnmerged &&
            !state.cloud.Write(Shelf::Saves, fileName, result.unmerged)) {
            return result; // InternalError
        }
        state.cloud.Remove(Shelf::Conflicts, fileName);
    }
    result.status = SavedGameRequestStatus::Success;
    // Each open gets its own handle, even for a file that is already open, and nothing is written
    // for a new game until its first commit, unless a conflict was settled with UseUnmerged.
    result.game = SavedGameMetadata{fileName, g_nextHandle++};
    state.openGames.emplace(result.game.handle, fileName);
    return result;
}

void ApplyGoal(AchievementState& achievement, std::optional<int> goal) {
    // A missing goal, or one of zero or less, means steps never unlock the achievement. With a
    // goal of 10, 8 steps plus an increment of 5 make 13, which is cut to 10 and unlocks it.
    if (goal && *goal > 0) {
        achievement.steps = std::min(achievement.steps, *goal);
        if (achievement.steps >= *goal) {
            achievement.unlocked = true;
        }
    }
    // Keeps the rule that an unlocked achievement is also revealed, whether steps or a direct
    // unlock got it there.
    if (achievement.unlocked) {
        achievement.revealed = true;
    }
}

// One achievement report, answered later: refused while signed out, for a bad argument or under the
// failure switch; otherwise change is applied and the result recorded in the cloud.
void ReportAchievement(std::string_view id, bool valid, bool failing, bool neverAnswers,
                       IGamesPlatformSdk::AchievementCallback callback,
                       std::function<void(AchievementState&)> change) {
    // Sign-in state and goal are taken now and travel with the answer, so a sign-in or settings
    // change before the answer runs does not affect this report.
    const bool signedIn = State().authenticated;
    std::string key(id);
    if (key.empty()) {
        Log::Error("[GamesPlatform] refused an achievement report without an id");
        // The report is still queued, so the caller hears false through its callback on the same
        // path as other refusals.
        valid = false;
    }
    std::optional<int> goal;
    if (const auto& goals = Settings().achievementSteps; goals.contains(key)) {
        goal = goals.at(key);
    }
    Answer(neverAnswers,
           [=, key = std::move(key), callback = std::move(callback), change = std::move(change)] {
               bool ok = signedIn && valid && !failing;
               if (ok) {
                   auto& cloud = State().cloud;
                   // Reading here, not at the call, lets queued reports build on each other: two
                   // increments of 3 from 0 steps end at 6.
                   auto achievements = cloud.ReadAchievements();
                   // Creates a default record on the first report for this id.
                   AchievementState& achievement = achievements[key];
                   change(achievement);
                   // Runs after every kind of change, so even a reveal unlocks an achievement
                   // whose recorded steps already meet the goal.
                   ApplyGoal(achievement, goal);
                   ok = cloud.WriteAchievements(achievements);
               }
               if (callback) {
                   callback(ok);
               }
           });
}
} // namespace

GamesPlatformSdk& GamesPlatformSdk::Instance() {
    static GamesPlatformSdk instance;
    return instance;
}

void GamesPlatformSdk::Open(const std::filesystem::path& dataDir) {
    // Affects later cloud access only: the sign-in, open handles and queued answers stay as they
    // are.
    State().cloud.SetFolder(dataDir / "cloud");
}

namespace {
// The stand-in answers at the start of a frame, as the real SDK calls back on the main thread.
[[maybe_unused]] const bool g_ticksWithTheEngine =
    Engine::AddProcessHook(EnginePhase::Input, 20, &GamesPlatformSdk::Tick);
} // namespace

void GamesPlatformSdk::Tick() {
    // Refreshing first means requests made from callbacks in this Tick already see the new
    // settings.
    DevSettings::Refresh();
    State().answers.Tick();
}

std::size_t GamesPlatformSdk::PendingAnswers() {
    return State().answers.Pending();
}

bool GamesPlatformSdk::PutConflictingCopy(std::string_view fileName, const SavedGameData& data) {
    // A refused name is logged and writes nothing. A conflicting copy already waiting under the
    // name is replaced.
    return CheckFileName(fileName) && State().cloud.Write(Shelf::Conflicts, fileName, data);
}

std::optional<AchievementState> GamesPlatformSdk::RecordedAchievement(std::string_view id) {
    // Reads the cloud directly, so it works while signed out and does not show reports still
    // waiting in the queue.
    const auto achievements = State().cloud.ReadAchievements();
    const auto it = achievements.find(id);
    return it == achievements.end() ? std::nullopt : std::optional<AchievementState>(it->second);
}

void GamesPlatformSdk::Authenticate(bool silent, SignInCallback callback) {
    const auto& settings = Settings();
    SignInStatus status = SignInStatus::Success;
    // The failure switch wins over the rest; after it, silent and manual sign-ins each look at
    // their own setting. With signedIn false, a silent attempt gets SignInRequired, while a manual
    // one succeeds unless it is set to be cancelled.
    if (settings.fail.signIn) {
        status = SignInStatus::InternalError;
    } else if (silent && !settings.signedIn) {
        status = SignInStatus::SignInRequired;
    } else if (!silent && settings.cancelManualSignIn) {
        status = SignInStatus::Canceled;
    }
    Answer(settings.neverAnswer.signIn, [status, callback = std::move(callback)] {
        // Assigned on every answer, so an attempt that fails also ends an earlier sign-in. It is
        // set before the callback so that the callback can start requests as the signed-in player.
        State().authenticated = status == SignInStatus::Success;
        if (callback) {
            callback(status);
        }
    });
}

bool GamesPlatformSdk::IsAuthenticated() const {
    return State().authenticated;
}

std::string GamesPlatformSdk::GetUserId() const {
    return IsAuthenticated() ? Settings().userId : std::string();
}

std::string GamesPlatformSdk::GetUserDisplayName() const {
    return IsAuthenticated() ? Settings().displayName : std::string();
}

void GamesPlatformSdk::OpenSavedGame(std::string_view fileName, ConflictResolutionStrategy strategy,
                                     OpenCallback callback) {
    const auto& settings = Settings();
    const bool signedIn = State().authenticated;
    // Checked at the call so the error line appears at once; the refusal itself still arrives
    // through the callback.
    const bool valid = CheckFileName(fileName);
    Answer(settings.neverAnswer.open,
           [signedIn, valid, failing = settings.fail.open, forceConflict = settings.conflict,
            name = std::string(fileName), strategy, callback = std::move(callback)] {
               SavedGameOpenResult result;
               if (!signedIn) {
                   result.status = SavedGameRequestStatus::AuthenticationError;
               } else if (!valid) {
                   result.status = SavedGameRequestStatus::BadInputError;
               } else if (!failing) {
                   // With the failure switch on, result keeps its initial status and the cloud is
                   // not touched, so a waiting conflict remains.
                   result = OpenNow(name, strategy, forceConflict);
               }
               if (callback) {
                   callback(result);
               }
           });
}

void GamesPlatformSdk::ReadBinaryData(const SavedGameMetadata& game, ReadCallback callback) {
    const auto& settings = Settings();
    Answer(settings.neverAnswer.read, [signedIn = State().authenticated, failing = settings.fail.read, game,
                                       callback = std::move(callback)] {
        SavedGameData data;
        const SavedGameRequestStatus status = Precheck(signedIn, game, failing);
        if (status == SavedGameRequestStatus::Success) {
            // A game that was opened but never committed has nothing stored and reads as empty
            // bytes with Success.
            data = State().cloud.Read(Shelf::Saves, game.fileName).value_or(SavedGameData{});
        }
        if (callback) {
            callback(status, data);
        }
    });
}

void GamesPlatformSdk::CommitUpdate(const SavedGameMetadata& game, SavedGameData data,
                                    CommitCallback callback) {
    const auto& settings = Settings();
    Answer(settings.neverAnswer.commit, [signedIn = State().authenticated, failing = settings.fail.commit,
                                         game, data = std::move(data), callback = std::move(callback)] {
        SavedGameRequestStatus status = Precheck(signedIn, game, failing);
        if (status == SavedGameRequestStatus::Success) {
            if (State().cloud.Write(Shelf::Saves, game.fileName, data)) {
                // The handle closes only after the bytes are stored, so after a failed write the
                // caller can retry with the same metadata. Other opens of the same file keep their
                // own handles.
                State().openGames.erase(game.handle);
            } else {
                status = SavedGameRequestStatus::InternalError;
            }
        }
        if (callback) {
            // Handle 0 tells the caller the game is closed; on failure the original handle comes
            // back.
            callback(status, SavedGameMetadata{game.fileName,
                                               status == SavedGameRequestStatus::Success ? 0 : game.handle});
        }
    });
}

void GamesPlatformSdk::Delete(const SavedGameMetadata& game, StatusCallback callback) {
    const auto& settings = Settings();
    Answer(settings.neverAnswer.remove, [signedIn = State().authenticated, failing = settings.fail.remove,
                                         game, callback = std::move(callback)] {
        SavedGameRequestStatus status = Precheck(signedIn, game, failing);
        if (status == SavedGameRequestStatus::Success) {
            auto& cloud = State().cloud;
            const bool removed = cloud.Remove(Shelf::Saves, game.fileName);
            // The conflicting copy's removal stands on the left of the && so that it is attempted
            // even when removing the save failed. The game stays open unless both succeed.
            if (cloud.Remove(Shelf::Conflicts, game.fileName) && removed) {
                State().openGames.erase(game.handle);
            } else {
                status = SavedGameRequestStatus::InternalError;
            }
        }
        if (callback) {
            callback(status);
        }
    });
}

void GamesPlatformSdk::UnlockAchievement(std::string_view id, AchievementCallback callback) {
    const auto& settings = Settings();
    // Leaves the recorded steps alone; ApplyGoal then marks the achievement revealed as well.
    ReportAchievement(id, true, settings.fail.unlock, settings.neverAnswer.unlock, std::move(callback),
                      [](AchievementState& achievement) { achievement.unlocked = true; });
}

void GamesPlatformSdk::SetStepsAtLeast(std::string_view id, int steps, AchievementCallback callback) {
    const auto& settings = Settings();
    // Zero is accepted and creates a record if there was none. A lower count changes nothing: 3
    // reported over 5 stays 5.
    const bool valid = steps >= 0;
    if (!valid) {
        Log::Error("[GamesPlatform] refused " + std::to_string(steps) + " steps for achievement " +
                   std::string(id));
    }
    ReportAchievement(
        id, valid, settings.fail.steps, settings.neverAnswer.steps, std::move(callback),
        [steps](AchievementState& achievement) { achievement.steps = std::max(achievement.steps, steps); });
}

void GamesPlatformSdk::IncrementAchievement(std::string_view id, int steps, AchievementCallback callback) {
    const auto& settings = Settings();
    const bool valid = steps >= 1;
    if (!valid) {
        Log::Error("[GamesPlatform] refused an increment of " + std::to_string(steps) + " for achievement " +
                   std::string(id));
    }
    ReportAchievement(id, valid, settings.fail.steps, settings.neverAnswer.steps, std::move(callback),
                      [steps](AchievementState& achievement) {
                          // Adding first could overflow int, so the room left is compared instead.
                          // steps is at least 1 whenever this runs, so INT_MAX - steps cannot
                          // overflow: with INT_MAX - 2 recorded, an increment of 5 stops at
                          // INT_MAX.
                          achievement.steps =
                              achievement.steps > INT_MAX - steps ? INT_MAX : achievement.steps + steps;
                      });
}

void GamesPlatformSdk::RevealAchievement(std::string_view id, AchievementCallback callback) {
    const auto& settings = Settings();
    // Revealing one that is already revealed still rewrites the records and answers true if the
    // write succeeds.
    ReportAchievement(id, true, settings.fail.reveal, settings.neverAnswer.reveal, std::move(callback),
                      [](AchievementState& achievement) { achievement.revealed = true; });
}

} // namespace stopgo::platform

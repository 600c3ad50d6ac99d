/*
 * Drives the games platform interface through sign-in, saved games and achievements, and checks
 * both the answers and the files left on disk. These calls answer through a callback run from a
 * later Tick, so the fixture's helpers make the call, tick until the answer arrives and return it
 * as a plain value. Overrides in the "games" settings pick latency, failures, silence and
 * conflicts. A later run is imitated by resetting the static state and opening the same temporary
 * folder again, so what is still found there came from disk.
 */
#include "platform/sdk/games/GamesPlatformSdk.h"
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/json/JsonText.h"
#include "platform/sdk/dev/AtomicFile.h"
#include "platform/sdk/dev/DevSettings.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

using namespace stopgo::platform;
namespace fs = std::filesystem;

namespace {
// Copies the characters without a terminator, so Bytes("one") is exactly three bytes and can be
// compared with what a read gives back.
SavedGameData Bytes(std::string_view text) { return SavedGameData(text.begin(), text.end()); }

// Each test gets its own fixture object, and with it its own folder and error list, while sdk
// refers to the one instance that the class hands out. State held by the SDK is therefore outside
// the fixture, and tests that need a clean start within their body call StaticReset::ResetAll.
class GamesPlatformSdkTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            // Only errors are kept, so tests can count refusals exactly without being upset by
            // messages of a lower level.
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
        DevSettings::Load(folder.Path());
        GamesPlatformSdk::Open(folder.Path());
    }

    // Ticks until done() holds, at most 10 frames; false when it never did.
    static bool TickUntil(const std::function<bool()>& done) {
        // The condition is checked before each tick, so an answer that is already there costs no
        // frame. A latency above 10 frames would make every helper built on this report a failure.
        for (int frame = 0; frame < 10 && !done(); ++frame) {
            GamesPlatformSdk::Tick();
        }
        return done();
    }

    // Signs in silently unless told otherwise. The optional stays empty until the callback runs,
    // which tells "no answer yet" apart from any real status.
    SignInStatus SignIn(bool silent = true) {
        std::optional<SignInStatus> status;
        sdk.Authenticate(silent, [&](SignInStatus s) { status = s; });
        EXPECT_TRUE(TickUntil([&] { return status.has_value(); }));
        // After a timeout the expectation above has already failed the test; the fallback only
        // lets the body carry on with a value that is not Success.
        return status.value_or(SignInStatus::InternalError);
    }

    SavedGameOpenResult
    Open(std::string_view name,
         ConflictResolutionStrategy strategy = ConflictResolutionStrategy::UseLastKnownGood) {
        std::optional<SavedGameOpenResult> result;
        // The result is copied out of the callback, so tests can go on using its metadata and
        // snapshots after the tick that delivered it.
        sdk.OpenSavedGame(name, strategy, [&](const SavedGameOpenResult& r) { result = r; });
        EXPECT_TRUE(TickUntil([&] { return result.has_value(); }));
        return result.value_or(SavedGameOpenResult{});
    }

    // Joins the two callback arguments into one pair: first is the status, second the bytes. Tests
    // compare only the half they care about.
    std::pair<SavedGameRequestStatus, SavedGameData> Read(const SavedGameMetadata& game) {
        std::optional<std::pair<SavedGameRequestStatus, SavedGameData>> result;
        sdk.ReadBinaryData(game,
                           [&](SavedGameRequestStatus s, const SavedGameData& d) { result.emplace(s, d); });
        EXPECT_TRUE(TickUntil([&] { return result.has_value(); }));
        return result.value_or(std::pair{SavedGameRequestStatus::InternalError, SavedGameData{}});
    }

    // The metadata handed to the callback is dropped here; a test that needs the closed handle
    // calls CommitUpdate itself.
    SavedGameRequestStatus Commit(const SavedGameMetadata& game, std::string_view text) {
        std::optional<SavedGameRequestStatus> status;
        sdk.CommitUpdate(game, Bytes(text),
                         [&](SavedGameRequestStatus s, const SavedGameMetadata&) { status = s; });
        EXPECT_TRUE(TickUntil([&] { return status.has_value(); }));
        return status.value_or(SavedGameRequestStatus::InternalError);
    }

    // Uses up the handle when it succeeds, so deleting twice through the same metadata gives
    // BadInputError the second time.
    SavedGameRequestStatus Delete(const SavedGameMetadata& game) {
        std::optional<SavedGameRequestStatus> status;
        sdk.Delete(game, [&](SavedGameRequestStatus s) { status = s; });
        EXPECT_TRUE(TickUntil([&] { return status.has_value(); }));
        return status.value_or(SavedGameRequestStatus::InternalError);
    }

    // Runs one achievement call to its answer.
    bool Report(const std::function<void(IGamesPlatformSdk::AchievementCallback)>& call) {
        std::optional<bool> success;
        // The caller's lambda receives this callback and passes it on to the SDK, which lets one
        // helper serve unlock, steps, increment and reveal.
        call([&](bool s) { success = s; });
        EXPECT_TRUE(TickUntil([&] { return success.has_value(); }));
        return success.value_or(false);
    }

    // Opens the game afresh instead of reusing a handle, so it works after a commit or delete has
    // closed the earlier one. Both statuses are dropped: a test that cares about them calls Open
    // and Read directly.
    SavedGameData Stored(std::string_view name) {
        const SavedGameMetadata game = Open(name).game;
        return Read(game).second;
    }

    // The subfolder that the SDK makes below the path given to Open. Tests use it to look at
    // files, or plant them, without going through the SDK.
    fs::path Cloud() const { return folder.Path() / "cloud"; }

    stopgo::test::TemporaryFolder folder;
    GamesPlatformSdk& sdk = GamesPlatformSdk::Instance();
    std::vector<std::string> errors;
};

// One call of every kind, each setting its flag when answered.
struct Operation {
    const char* name;
    // The flag is taken by reference and set when the answer comes, so it must outlive the ticks
    // that follow the call.
    std::function<void(GamesPlatformSdk&, const SavedGameMetadata&, bool&)> call;
};

// The metadata argument matters only to read, commit and delete; the other entries leave it
// unnamed. The flag records that an answer came, not that it was a success.
std::vector<Operation> EveryOperation() {
    using M = const SavedGameMetadata&;
    return {
        {"silent sign-in",
         [](GamesPlatformSdk& s, M, bool& a) { s.Authenticate(true, [&](SignInStatus) { a = true; }); }},
        {"manual sign-in",
         [](GamesPlatformSdk& s, M, bool& a) { s.Authenticate(false, [&](SignInStatus) { a = true; }); }},
        {"open",
         [](GamesPlatformSdk& s, M, bool& a) {
             s.OpenSavedGame("save", ConflictResolutionStrategy::UseLastKnownGood,
                             [&](const SavedGameOpenResult&) { a = true; });
         }},
        {"read",
         [](GamesPlatformSdk& s, M g, bool& a) {
             s.ReadBinaryData(g, [&](SavedGameRequestStatus, const SavedGameData&) { a = true; });
         }},
        {"commit",
         [](GamesPlatformSdk& s, M g, bool& a) {
             s.CommitUpdate(g, Bytes("x"),
                            [&](SavedGameRequestStatus, const SavedGameMetadata&) { a = true; });
         }},
        {"delete",
         [](GamesPlatformSdk& s, M g, bool& a) { s.Delete(g, [&](SavedGameRequestStatus) { a = true; }); }},
        {"unlock",
         [](GamesPlatformSdk& s, M, bool& a) { s.UnlockAchievement("ach", [&](bool) { a = true; }); }},
        {"steps",
         [](GamesPlatformSdk& s, M, bool& a) { s.SetStepsAtLeast("ach", 3, [&](bool) { a = true; }); }},
        {"increment",
         [](GamesPlatformSdk& s, M, bool& a) { s.IncrementAchievement("ach", 1, [&](bool) { a = true; }); }},
        {"reveal",
         [](GamesPlatformSdk& s, M, bool& a) { s.RevealAchievement("ach", [&](bool) { a = true; }); }},
    };
}

TEST_F(GamesPlatformSdkTest, EveryOperationAnswersOnTheNextTickNeverInsideTheCall) {
    ASSERT_EQ(SignIn(), SignInStatus::Success);
    for (const auto& operation : EveryOperation()) {
        SCOPED_TRACE(operation.name);
        // Opened again for each entry because commit and delete close their handle, and a handle
        // left from an earlier round would be refused.
        const SavedGameMetadata game = Open("save").game;
        bool answered = false;
        operation.call(sdk, game, answered);
        EXPECT_FALSE(answered) << "answered inside the call";
        // Exactly one tick, not TickUntil: with the default latency the answer must be there after
        // a single frame.
        GamesPlatformSdk::Tick();
        EXPECT_TRUE(answered);
    }
}

// Counts the ticks up to the answer. A latency of 0 still takes 1 frame, since nothing is answered
// inside the call; 1 also gives 1, and 4 gives 4.
TEST_F(GamesPlatformSdkTest, LatencyFromTheSettingsDelaysEveryAnswerByThatManyFrames) {
    const struct {
        int latency;
        int frames;
    } cases[] = {{0, 1}, {1, 1}, {4, 4}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.latency);
        DevSettings::SetOverride("games", "latencyFrames", c.latency);
        std::optional<SignInStatus> status;
        sdk.Authenticate(true, [&](SignInStatus s) { status = s; });
        int frames = 0;
        // The limit of 20 ends the loop when no answer comes, and the count then fails the
        // comparison instead of hanging the test.
        while (!status && frames < 20) {
            ++frames;
            GamesPlatformSdk::Tick();
        }
        EXPECT_EQ(frames, c.frames);
    }
}

// The rows show which setting touches which kind of sign-in: signedIn false stops only the silent
// one, cancelManualSignIn only the manual one, and the signIn failure both.
TEST_F(GamesPlatformSdkTest, SignInFollowsTheSettings) {
    const struct {
        const char* settings;
        bool silent;
        SignInStatus status;
    } cases[] = {
        {"{}", true, SignInStatus::Success},
        {"{}", false, SignInStatus::Success},
        {R"({"signedIn": false})", true, SignInStatus::SignInRequired},
        {R"({"signedIn": false})", false, SignInStatus::Success},
        {R"({"cancelManualSignIn": true})", false, SignInStatus::Canceled},
        {R"({"cancelManualSignIn": true})", true, SignInStatus::Success},
        {R"({"fail": {"signIn": true}})", true, SignInStatus::InternalError},
        {R"({"fail": {"signIn": true}})", false, SignInStatus::InternalError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.settings) + (c.silent ? " silent" : " manual"));
        // Drops the sign-in of the previous row, which the IsAuthenticated check below relies on.
        // The folder is not opened again, as signing in works without it.
        StaticReset::ResetAll();
        // Wraps the row's text into a whole settings file: the third row becomes {"games":
        // {"signedIn": false}}. It has to be written before Load reads it.
        AtomicFile::Write(folder.Path() / DevSettings::kFileName,
                          std::string(R"({"games": )") + c.settings + "}");
        DevSettings::Load(folder.Path());
        EXPECT_FALSE(sdk.IsAuthenticated());
        EXPECT_EQ(SignIn(c.silent), c.status);
        const bool signedIn = c.status == SignInStatus::Success;
        EXPECT_EQ(sdk.IsAuthenticated(), signedIn);
        // With no userId or displayName in the settings these defaults apply, and both are empty
        // while nobody is signed in.
        EXPECT_EQ(sdk.GetUserId(), signedIn ? "local-player" : "");
        EXPECT_EQ(sdk.GetUserDisplayName(), signedIn ? "Player" : "");
    }
}

TEST_F(GamesPlatformSdkTest, UserIdAndNameComeFromTheSettings) {
    DevSettings::SetOverride("games", "userId", "g-1234");
    DevSettings::SetOverride("games", "displayName", "Ana");
    // The override is already in place here, so the empty id comes from the missing sign-in and
    // not from a missing setting.
    EXPECT_EQ(sdk.GetUserId(), "") << "nobody signed in yet";
    SignIn();
    EXPECT_EQ(sdk.GetUserId(), "g-1234");
    EXPECT_EQ(sdk.GetUserDisplayName(), "Ana");
}

TEST_F(GamesPlatformSdkTest, FailedSignInSignsOutAPlayerWhoWasIn) {
    SignIn();
    DevSettings::SetOverride("games", "fail", Json{{"signIn", true}});
    // The earlier success does not survive: the latest answer decides whether a player is signed
    // in.
    EXPECT_EQ(SignIn(false), SignInStatus::InternalError);
    EXPECT_FALSE(sdk.IsAuthenticated());
}

TEST_F(GamesPlatformSdkTest, WithoutSignInSavedGamesAndAchievementsFail) {
    // A silent sign-in now answers SignInRequired, which leaves the player signed out for the
    // calls below.
    DevSettings::SetOverride("games", "signedIn", false);
    EXPECT_EQ(SignIn(), SignInStatus::SignInRequired);
    EXPECT_EQ(Open("save").status, SavedGameRequestStatus::AuthenticationError);
    EXPECT_FALSE(Report([&](auto cb) { sdk.UnlockAchievement("ach", cb); }));
    EXPECT_FALSE(Report([&](auto cb) { sdk.SetStepsAtLeast("ach", 2, cb); }));
    // A refused report leaves nothing behind, neither in the record kept by the SDK nor as a file
    // in the cloud folder.
    EXPECT_FALSE(GamesPlatformSdk::RecordedAchievement("ach"));
    EXPECT_FALSE(fs::exists(Cloud() / "achievements.json"));
}

TEST_F(GamesPlatformSdkTest, SignedInStateIsTakenWhenTheCallIsMade) {
    std::optional<SavedGameRequestStatus> status;
    // A null callback is accepted; the sign-in still takes effect at the tick. Both calls are made
    // before any tick, so the open is judged while the player is still signed out, even though the
    // sign-in has succeeded by the time the open is answered.
    sdk.Authenticate(true, nullptr);
    sdk.OpenSavedGame("save", ConflictResolutionStrategy::UseLastKnownGood,
                      [&](const SavedGameOpenResult& r) { status = r.status; });
    GamesPlatformSdk::Tick();
    EXPECT_TRUE(sdk.IsAuthenticated());
    EXPECT_EQ(status, SavedGameRequestStatus::AuthenticationError) << "asked before the sign-in had answered";
}

TEST_F(GamesPlatformSdkTest, FailureSwitchFailsOnlyItsOwnOperation) {
    for (const char* key : {"signIn", "open", "read", "commit", "delete", "unlock", "steps", "reveal"}) {
        SCOPED_TRACE(key);
        // Removes the switch of the previous key, so that the sign-in and the opens below succeed
        // before the next switch is set.
        DevSettings::ClearOverrides();
        SignIn();
        // The handles are taken before the switch is set, because with "open" failing there would
        // be none to read, commit or delete with. Each operation has its own: the commit closes
        // its handle, and the delete must still succeed through another handle to the same game.
        const SavedGameMetadata forRead = Open("save").game;
        const SavedGameMetadata forCommit = Open("save").game;
        const SavedGameMetadata forDelete = Open("save").game;
        DevSettings::SetOverride("games", "fail", Json{{key, true}});

        std::map<std::string, bool> ok;
        ok["open"] = Open("save").status == SavedGameRequestStatus::Success;
        ok["read"] = Read(forRead).first == SavedGameRequestStatus::Success;
        ok["commit"] = Commit(forCommit, "x") == SavedGameRequestStatus::Success;
        ok["delete"] = Delete(forDelete) == SavedGameRequestStatus::Success;
        ok["unlock"] = Report([&](auto cb) { sdk.UnlockAchievement("ach", cb); });
        // Both step calls count under the one key "steps", so with another switch on each of them
        // has to succeed.
        ok["steps"] = Report([&](auto cb) { sdk.SetStepsAtLeast("ach", 1, cb); }) &&
                      Report([&](auto cb) { sdk.IncrementAchievement("ach", 1, cb); });
        ok["reveal"] = Report([&](auto cb) { sdk.RevealAchievement("ach", cb); });
        ok["signIn"] = SignIn(false) == SignInStatus::Success; // last: a failed sign-in signs out
        for (const auto& [operation, succeeded] : ok) {
            // With key "read", for example, ok["read"] must be false and the other seven entries
            // true.
            EXPECT_EQ(succeeded, operation != key) << operation;
        }
    }
}

TEST_F(GamesPlatformSdkTest, NeverAnswerSwitchLeavesItsOperationUnansweredAndUndone) {
    SignIn();
    const SavedGameMetadata game = Open("save").game;
    DevSettings::SetOverride("games", "neverAnswer", Json{{"commit", true}});
    bool committed = false;
    sdk.CommitUpdate(game, Bytes("lost"),
                     [&](SavedGameRequestStatus, const SavedGameMetadata&) { committed = true; });
    // Nothing is queued for the switched-off commit, so no number of ticks can bring an answer;
    // the hundred frames below confirm it.
    EXPECT_EQ(GamesPlatformSdk::PendingAnswers(), 0u);
    for (int frame = 0; frame < 100; ++frame) {
        GamesPlatformSdk::Tick();
    }
    EXPECT_FALSE(committed);
    // This read is answered because only "commit" is switched off, and its empty data shows that
    // "lost" was never stored.
    EXPECT_EQ(Read(game).second, SavedGameData{}) << "other operations still answer";
}

TEST_F(GamesPlatformSdkTest, CommittedBytesAreReadBackByALaterRun) {
    // Includes a zero byte, a byte above the ASCII range and braces, so storage that treated the
    // data as text or JSON would not give the same bytes back.
    const SavedGameData data = {0, 1, 2, 0xff, '{', '}'};
    SignIn();
    const SavedGameOpenResult opened = Open("player_data");
    ASSERT_EQ(opened.status, SavedGameRequestStatus::Success);
    EXPECT_FALSE(opened.conflict);
    EXPECT_EQ(Read(opened.game).second, SavedGameData{}) << "a new saved game is empty";
    // Calls CommitUpdate directly because the Commit helper drops the metadata, and the point here
    // is that the handle comes back closed.
    std::optional<SavedGameMetadata> closed;
    sdk.CommitUpdate(opened.game, data,
                     [&](SavedGameRequestStatus, const SavedGameMetadata& m) { closed = m; });
    ASSERT_TRUE(TickUntil([&] { return closed.has_value(); }));
    EXPECT_FALSE(closed->IsOpen());

    StaticReset::ResetAll(); // a new process
    DevSettings::Load(folder.Path());
    GamesPlatformSdk::Open(folder.Path());
    SignIn();
    EXPECT_EQ(Stored("player_data"), data);
    // The file holds the bytes as they were committed, with no header or encoding, under the
    // game's name plus ".bin".
    EXPECT_EQ(AtomicFile::Read(Cloud() / "saves" / "player_data.bin"), std::string(data.begin(), data.end()));
    std::vector<std::string> files;
    // Walks the whole temporary folder, so any extra file, wherever it was left, makes the list
    // differ from the single expected path.
    for (const auto& entry : fs::recursive_directory_iterator(folder.Path())) {
        if (entry.is_regular_file()) {
            files.push_back(fs::relative(entry.path(), folder.Path()).string());
        }
    }
    EXPECT_EQ(files, std::vector<std::string>{"cloud/saves/player_data.bin"})
        << "no temporaries, nothing outside the cloud";
}

TEST_F(GamesPlatformSdkTest, CommitAndDeleteCloseTheGameSoTheNextChangeOpensAgain) {
    SignIn();
    const SavedGameMetadata game = Open("save").game;
    EXPECT_EQ(Commit(game, "one"), SavedGameRequestStatus::Success);
    // The first commit closed the handle, so this one is refused and "one" stays stored. The read
    // through the same handle is refused as well.
    EXPECT_EQ(Commit(game, "two"), SavedGameRequestStatus::BadInputError);
    EXPECT_EQ(Read(game).first, SavedGameRequestStatus::BadInputError);
    EXPECT_EQ(Stored("save"), Bytes("one"));

    // A new open gives a usable handle again. Deleting removes the file, and opening the name
    // afterwards gives an empty game, just like one that never existed.
    const SavedGameMetadata again = Open("save").game;
    EXPECT_EQ(Delete(again), SavedGameRequestStatus::Success);
    EXPECT_EQ(Delete(again), SavedGameRequestStatus::BadInputError);
    EXPECT_FALSE(fs::exists(Cloud() / "saves" / "save.bin"));
    EXPECT_EQ(Stored("save"), SavedGameData{});

    // The handle itself is open and valid here; only the name in the metadata is changed, and that
    // mismatch alone must cause the refusal.
    SavedGameMetadata forged = Open("save").game;
    forged.fileName = "other";
    EXPECT_EQ(Commit(forged, "x"), SavedGameRequestStatus::BadInputError)
        << "a handle is for its own game only";
}

TEST_F(GamesPlatformSdkTest, FileNamesThePlatformDoesNotTakeAreRefused) {
    SignIn();
    // Round brackets make this kMaxFileNameLength copies of 'a', the longest accepted name; one
    // more letter in the table below is refused.
    const std::string longest(GamesPlatformSdk::kMaxFileNameLength, 'a');
    // Letters, digits, '-', '.', '~' and '_' are taken, but not an empty name, a leading dot, a
    // slash or a space. The last row gives its length of 5 explicitly, because a string built from
    // the bare literal would end at the zero byte and become the acceptable name "nul".
    const struct {
        std::string name;
        bool taken;
    } cases[] = {
        {"player_data", true},
        {"a-b.c~d_9", true},
        {longest, true},
        {"", false},
        {longest + "a", false},
        {"../escape", false},
        {"a/b", false},
        {".hidden", false},
        {"..", false},
        {"with space", false},
        {std::string("nul\0l", 5), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared per row so the count below belongs to this name alone: one error for a refusal,
        // none for a name that is taken.
        errors.clear();
        const SavedGameOpenResult result = Open(c.name);
        EXPECT_EQ(result.status,
                  c.taken ? SavedGameRequestStatus::Success : SavedGameRequestStatus::BadInputError);
        EXPECT_EQ(errors.size(), c.taken ? 0u : 1u);
    }
}

TEST_F(GamesPlatformSdkTest, ConflictingCopyIsHandedBackWithBothSnapshotsAndSettledByTheStrategy) {
    const struct {
        ConflictResolutionStrategy strategy;
        const char* kept;
    } cases[] = {{ConflictResolutionStrategy::UseLastKnownGood, "cloud"},
                 {ConflictResolutionStrategy::UseUnmerged, "other"}};
    SignIn();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kept);
        // Both rounds start by storing "cloud" again, so the outcome of the first strategy cannot
        // decide the second.
        Commit(Open("save").game, "cloud");
        ASSERT_TRUE(GamesPlatformSdk::PutConflictingCopy("save", Bytes("other")));

        const SavedGameOpenResult result = Open("save", c.strategy);
        ASSERT_EQ(result.status, SavedGameRequestStatus::Success);
        EXPECT_TRUE(result.conflict);
        // Both snapshots are handed back whichever strategy is used; the strategy decides only
        // which of them the opened game then contains.
        EXPECT_EQ(result.original, Bytes("cloud"));
        EXPECT_EQ(result.unmerged, Bytes("other"));
        EXPECT_EQ(Read(result.game).second, Bytes(c.kept));

        // The first open has used up the conflicting copy, so later opens find no conflict and see
        // the version that was kept.
        EXPECT_FALSE(Open("save").conflict) << "settled once";
        EXPECT_EQ(Stored("save"), Bytes(c.kept));
    }
}

TEST_F(GamesPlatformSdkTest, ConflictSwitchMakesEveryOpenFindAnotherDevicesCopy) {
    SignIn();
    Commit(Open("save").game, "cloud");
    DevSettings::SetOverride("games", "conflict", true);
    // Unlike a copy placed by PutConflictingCopy, the switch is not used up by settling, so the
    // second open conflicts too. The other copy has the same bytes as the stored game, which is
    // why both snapshots read "cloud".
    for (int open = 0; open < 2; ++open) {
        const SavedGameOpenResult result = Open("save", ConflictResolutionStrategy::UseUnmerged);
        EXPECT_EQ(result.status, SavedGameRequestStatus::Success);
        EXPECT_TRUE(result.conflict);
        EXPECT_EQ(result.original, Bytes("cloud"));
        EXPECT_EQ(result.unmerged, Bytes("cloud"));
    }
}

TEST_F(GamesPlatformSdkTest, AchievementsAreRecordedInTheCloudAndKeptByALaterRun) {
    // Gives "runner" a goal of 10 steps. "steps" is left without one, so its count alone never
    // unlocks it here.
    DevSettings::SetOverride("games", "achievementSteps", Json{{"runner", 10}});
    SignIn();
    EXPECT_TRUE(Report([&](auto cb) { sdk.UnlockAchievement("first", cb); }));
    EXPECT_TRUE(Report([&](auto cb) { sdk.RevealAchievement("hidden", cb); }));
    // The count goes to 5, stays at 5 when at least 3 is asked for, and an increment of 2 makes it
    // 7. "runner" goes to 4 and then, asked for 12, stops at its goal of 10 and unlocks.
    EXPECT_TRUE(Report([&](auto cb) { sdk.SetStepsAtLeast("steps", 5, cb); }));
    EXPECT_TRUE(Report([&](auto cb) { sdk.SetStepsAtLeast("steps", 3, cb); }));
    EXPECT_TRUE(Report([&](auto cb) { sdk.IncrementAchievement("steps", 2, cb); }));
    EXPECT_TRUE(Report([&](auto cb) { sdk.IncrementAchievement("runner", 4, cb); }));
    EXPECT_TRUE(Report([&](auto cb) { sdk.SetStepsAtLeast("runner", 12, cb); }));

    StaticReset::ResetAll();
    // Reading the records needs the folder but no sign-in: the reset has signed the player out,
    // and nobody signs in again here.
    GamesPlatformSdk::Open(folder.Path());
    // Unlocking also reveals, so "first" ends with both flags set, while "hidden" was only
    // revealed and has just the second.
    EXPECT_EQ(GamesPlatformSdk::RecordedAchievement("first"), (AchievementState{true, true, 0}));
    EXPECT_EQ(GamesPlatformSdk::RecordedAchievement("hidden"), (AchievementState{false, true, 0}));
    EXPECT_EQ(GamesPlatformSdk::RecordedAchievement("steps"), (AchievementState{false, false, 7}))
        << "never lowered";
    EXPECT_EQ(GamesPlatformSdk::RecordedAchievement("runner"), (AchievementState{true, true, 10}))
        << "unlocked at its goal";
    EXPECT_FALSE(GamesPlatformSdk::RecordedAchievement("never"));

    const auto json = JsonText::Parse(AtomicFile::Read(Cloud() / "achievements.json").value_or(""));
    // Stops the test before the lookups below if the file was missing or not an object. In the
    // lookup the first "steps" is the achievement's id and the second is the count stored in its
    // entry.
    ASSERT_TRUE(json && json->is_object());
    EXPECT_EQ(json->at("steps").at("steps"), 7);
}

// Refused are a negative step count, an increment of zero and an empty id. Each logs one error,
// which gives the total of three, and none creates a record.
TEST_F(GamesPlatformSdkTest, AchievementReportsOutsideTheRulesAreRefused) {
    SignIn();
    EXPECT_FALSE(Report([&](auto cb) { sdk.SetStepsAtLeast("ach", -1, cb); }));
    EXPECT_FALSE(Report([&](auto cb) { sdk.IncrementAchievement("ach", 0, cb); }));
    EXPECT_FALSE(Report([&](auto cb) { sdk.UnlockAchievement("", cb); }));
    EXPECT_EQ(errors.size(), 3u);
    EXPECT_FALSE(GamesPlatformSdk::RecordedAchievement("ach"));
}

TEST_F(GamesPlatformSdkTest, UnreadableAchievementsFileIsSetAsideAndReadsAsNone) {
    // The text is cut off in the middle, so it cannot be parsed. It is written after SetUp has
    // opened the folder, so the test relies on achievements being read later than Open.
    AtomicFile::Write(Cloud() / "achievements.json", "{\"first\": ");
    SignIn();
    EXPECT_TRUE(Report([&](auto cb) { sdk.UnlockAchievement("second", cb); }));
    EXPECT_EQ(errors.size(), 1u);
    // The unreadable text is kept unchanged under another name, so the new report neither fails
    // nor overwrites it.
    EXPECT_EQ(AtomicFile::Read(Cloud() / "achievements.json.corrupt"), "{\"first\": ");
    EXPECT_TRUE(GamesPlatformSdk::RecordedAchievement("second"));
}

TEST_F(GamesPlatformSdkTest, WithoutACloudFolderEverythingLivesInMemoryForTheRun) {
    // Undoes the Open made by SetUp, leaving the SDK without a folder; calling Open again here
    // would defeat the test.
    StaticReset::ResetAll();
    SignIn();
    Commit(Open("save").game, "kept");
    EXPECT_TRUE(Report([&](auto cb) { sdk.UnlockAchievement("ach", cb); }));
    EXPECT_EQ(Stored("save"), Bytes("kept"));
    EXPECT_TRUE(GamesPlatformSdk::RecordedAchievement("ach"));
    EXPECT_FALSE(fs::exists(Cloud()));

    // A second reset ends the run: with nothing on disk to load from, the saved game opens empty.
    StaticReset::ResetAll();
    SignIn();
    EXPECT_EQ(Stored("save"), SavedGameData{});
}
} // namespace

/*
 * Checks which record a synchronisation installs, what it writes and when it completes. Tests
 * plant local and cloud copies, choose a sign-in state, switch plug-in failures on, then
 * synchronise and compare GameValues::Data and both stores with what was planted. A lone copy is
 * installed, the higher version wins when nothing conflicts, and a conflict waits for the
 * overlay's choice. Uploads depend on the cloud's content being known: after a failed load, saves
 * stay on the device until a later synchronisation reads the cloud.
 */
#include "integration/saveload/SaveStack.h"

#include <filesystem>

using namespace stopgo;
using namespace stopgo::integration::testing;

namespace {

using SynchronizationTest = SaveStackTest;

TEST_F(SynchronizationTest, FirstRunInstallsANewRecordAndWritesNothingUntilTheFirstSave) {
    SignIn();
    ASSERT_TRUE(Synchronize());
    EXPECT_EQ(GameValues::Data(), PlayerData{});
    EXPECT_FALSE(LocalCopy().has_value());
    EXPECT_FALSE(CloudBytes().has_value());
    EXPECT_EQ(countingCloud.uploads, 0);

    coordinator.Save(nullptr);
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(LocalCopy().has_value());
    EXPECT_EQ(LocalCopy()->Metadata.SaveVersion, 1);
    EXPECT_EQ(LocalCopy()->Metadata.OwnerId, "local-player");
    // Saves stamp milliseconds, so the pinned 1'700'000'000 s becomes 1'700'000'000'000 ms.
    EXPECT_EQ(LocalCopy()->Metadata.LastSavedTimeMs, kNowSeconds * 1000);
    EXPECT_EQ(CloudCopy(), LocalCopy());
}

TEST_F(SynchronizationTest, CloudOnlyIsInstalledAndWrittenLocally) {
    const PlayerData cloudRecord = Record(4, 1000, 6, "local-player", 50);
    PutCloudCopy(cloudRecord);
    SignIn();
    ASSERT_TRUE(Synchronize());
    EXPECT_EQ(GameValues::Data(), cloudRecord);
    // Copied as it stands, with version 4 and time 1000: installing is not a save, so nothing is
    // counted up or stamped anew.
    EXPECT_EQ(LocalCopy(), cloudRecord);
    EXPECT_EQ(countingCloud.uploads, 0);
}

TEST_F(SynchronizationTest, LocalOnlyIsStampedInstalledAndUploadedBeforeCompleting) {
    PutLocalCopy(Record(3, 500, 2, ""));
    SignIn();
    // Slows the plug-in's answers, so the upload is still running at the next check and the test
    // can see that completion waits for it.
    Set("latencyFrames", 4);
    StartSynchronize();
    // The load answers after two plug-in steps (open, read); the upload needs two more.
    ASSERT_TRUE(game.RunUntil([&] { return countingCloud.uploads == 1; }, 20));
    EXPECT_FALSE(synchronized);
    ASSERT_TRUE(game.RunUntil([&] { return synchronized; }, 20));

    // Only the owner changes, from the guest's empty id to the signed-in one; version 3 and time
    // 500 stay.
    PlayerData expected = Record(3, 500, 2, "local-player");
    EXPECT_EQ(GameValues::Data(), expected);
    EXPECT_EQ(LocalCopy(), expected);
    EXPECT_EQ(CloudCopy(), expected);
}

TEST_F(SynchronizationTest, LocalOnlyCompletesEvenWhenTheUploadFails) {
    PutLocalCopy(Record(3, 500, 2));
    SignIn();
    // Only the commit fails: the load still answers and finds no save, so the upload is tried and
    // its failure must not block completion or lose the local record.
    SetSwitch("fail", "commit", true);
    ASSERT_TRUE(Synchronize());
    EXPECT_EQ(GameValues::Data(), Record(3, 500, 2));
    EXPECT_FALSE(CloudBytes().has_value());
}

TEST_F(SynchronizationTest, BothCopiesWithoutConflictInstallTheHigherVersionAndWriteNothing) {
    struct Case {
        int cloudVersion, localVersion;
        bool cloudWins;
    };
    // The last case is a tie, 5 to 5, and keeps the local copy: the cloud wins only with a
    // strictly higher version.
    for (const Case& c : {Case{7, 5, true}, Case{5, 7, false}, Case{5, 5, false}}) {
        SCOPED_TRACE(testing::Message() << "cloud v" << c.cloudVersion << ", local v" << c.localVersion);
        // Coins tell the copies apart; times and levels agree, so nothing conflicts.
        const PlayerData cloudRecord = Record(c.cloudVersion, 100, 3, "local-player", 1);
        const PlayerData localRecord = Record(c.localVersion, 100, 3, "local-player", 2);
        PutCloudCopy(cloudRecord);
        PutLocalCopy(localRecord);
        SignIn();
        ASSERT_TRUE(Synchronize());
        EXPECT_EQ(GameValues::Data(), c.cloudWins ? cloudRecord : localRecord);
        EXPECT_FALSE(overlay.IsShowing());
        EXPECT_EQ(CloudCopy(), cloudRecord);
        EXPECT_EQ(LocalCopy(), localRecord);
        // The counter is not reset between rounds, so 0 here covers the earlier rounds as well.
        EXPECT_EQ(countingCloud.uploads, 0);
    }
}

TEST_F(SynchronizationTest, ConflictWaitsForThePlayersChoiceAndInstallsIt) {
    for (const auto choice : {frame::SaveConflictChoice::Cloud, frame::SaveConflictChoice::Local}) {
        SCOPED_TRACE(choice == frame::SaveConflictChoice::Cloud ? "cloud" : "local");
        // Local version 5 time 100, cloud version 7 time 90: the newer version carries the older time.
        const PlayerData cloudRecord = Record(7, 90, 4, "local-player", 70);
        const PlayerData localRecord = Record(5, 100, 4, "local-player", 50);
        PutCloudCopy(cloudRecord);
        PutLocalCopy(localRecord);
        SignIn();
        StartSynchronize();
        ASSERT_TRUE(game.RunUntil([&] { return overlay.IsShowing(); }, 20));
        EXPECT_EQ(*overlay.CloudData(), cloudRecord);
        EXPECT_EQ(*overlay.LocalData(), localRecord);
        // Passing frames must not settle the conflict; the synchronisation stays open until Choose
        // is called.
        game.Step(120);
        EXPECT_FALSE(synchronized);

        coordinator.Save(nullptr); // refused while the player chooses
        ASSERT_TRUE(overlay.Choose(choice));
        // Choose completes the synchronisation within the call, so no frame has to be stepped
        // before these checks.
        EXPECT_TRUE(synchronized);
        EXPECT_EQ(GameValues::Data(), choice == frame::SaveConflictChoice::Cloud ? cloudRecord : localRecord);
        EXPECT_FALSE(overlay.Choose(choice)); // one answer only
        game.Step(3);
        EXPECT_EQ(CloudCopy(), cloudRecord); // nothing written until the next save
        EXPECT_EQ(LocalCopy(), localRecord);
        EXPECT_EQ(countingCloud.uploads, 0);
    }
}

TEST_F(SynchronizationTest, FailedCloudLoadWhileSignedInSavesLocallyUntilALoadSucceeds) {
    // The cloud holds progress from another device that this start cannot see.
    const PlayerData newerCloud = Record(10, 5000, 20, "local-player", 900);
    PutCloudCopy(newerCloud);
    PutLocalCopy(Record(3, 100, 2, "local-player", 10));
    SignIn();
    SetSwitch("fail", "open", true);
    ASSERT_TRUE(Synchronize());
    EXPECT_EQ(GameValues::Data().Coins, 10);
    EXPECT_FALSE(coordinator.IsCloudLoaded());

    // The cloud works again from here, yet saves must stay local, because the coordinator has not
    // read what the cloud holds. Uploading now would put version 4 over the other device's version
    // 10.
    SetSwitch("fail", "open", false);
    int callbacks = 0;
    // Three saves take the version from 3 to 6 and the coins from 10 to 13. Each callback still
    // runs, although no upload takes place.
    for (int i = 0; i < 3; ++i) {
        GameValues::AddCoins(1);
        coordinator.Save([&] { ++callbacks; });
    }
    ASSERT_TRUE(Settle());
    EXPECT_EQ(callbacks, 3);
    EXPECT_EQ(countingCloud.uploads, 0);
    EXPECT_EQ(CloudCopy(), newerCloud);
    EXPECT_EQ(LocalCopy()->Metadata.SaveVersion, 6);
    EXPECT_EQ(LocalCopy()->Coins, 13);

    // The next synchronisation sees both: the newer cloud version with the older time is the
    // player's call.
    StartSynchronize();
    ASSERT_TRUE(game.RunUntil([&] { return overlay.IsShowing(); }, 20));
    ASSERT_TRUE(overlay.Choose(frame::SaveConflictChoice::Cloud));
    EXPECT_EQ(GameValues::Data(), newerCloud);
    // The chosen record carries version 10, so this save writes version 11; it is also the first
    // upload of the whole test.
    coordinator.Save(nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(countingCloud.uploads, 1);
    EXPECT_EQ(CloudCopy()->Metadata.SaveVersion, 11);
}

TEST_F(SynchronizationTest, FailedLoadWithoutALocalCopyStartsANewRecordThatIsNeverUploaded) {
    const PlayerData newerCloud = Record(10, 5000, 20, "local-player", 900);
    PutCloudCopy(newerCloud);
    SignIn();
    // This time the failing step is the read rather than the open; the load counts as failed just
    // the same.
    SetSwitch("fail", "read", true);
    ASSERT_TRUE(Synchronize());
    EXPECT_EQ(GameValues::Data(), PlayerData{});
    // The new record becomes version 1 on the device only. Sent to the cloud, it would replace
    // version 10 and its 900 coins with a record that has barely begun.
    coordinator.Save(nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CloudCopy(), newerCloud);
    EXPECT_EQ(LocalCopy()->Metadata.SaveVersion, 1);
}

TEST_F(SynchronizationTest, SignedOutStartInstallsTheLocalCopyAndKeepsItLocal) {
    Set("signedIn", false); // the silent sign-in finds no account
    bool signInAnswered = false;
    auth.Authenticate([&] { signInAnswered = true; });
    ASSERT_TRUE(game.RunUntil([&] { return signInAnswered; }, 5));
    const PlayerData localRecord = Record(3, 100, 2, "", 10);
    PutLocalCopy(localRecord);
    ASSERT_TRUE(Synchronize());
    EXPECT_EQ(GameValues::Data(), localRecord);
    coordinator.Save(nullptr);
    // Needs no Settle: the local copy is written within the Save call, which takes version 3 to 4.
    EXPECT_EQ(LocalCopy()->Metadata.SaveVersion, 4);
    EXPECT_EQ(LocalCopy()->Metadata.OwnerId, ""); // only a signed-in save stamps an owner
    EXPECT_EQ(countingCloud.uploads, 0);
}

TEST_F(SynchronizationTest, UnreadableCloudBytesAreKeptAsideAndTheCloudIsUsedAgain) {
    int round = 0;
    // Three ways of not being a record: JSON that breaks off, valid JSON that is an array instead
    // of an object, and bytes that are not UTF-8 text.
    for (const std::string bytes : {"{\"Coins\":", "[1]", "\xff\xfe"}) {
        SCOPED_TRACE(bytes);
        ++round;
        PutCloudBytes(bytes);
        // The coins differ by round (11, 12, 13), so a copy left over from an earlier round cannot
        // pass for this one's.
        PlayerData localRecord = Record(3, 100, 2, "local-player", 10 + round);
        PutLocalCopy(localRecord);
        SignIn();
        // Taken anew in each round, because the counter runs on and the save at the end of a round
        // uploads too.
        const int uploadsBefore = countingCloud.uploads;
        ASSERT_TRUE(Synchronize());
        EXPECT_TRUE(Logged("the cloud saved record is not a saved record"));
        EXPECT_TRUE(coordinator.IsCloudLoaded()) << "the cloud counts as holding no save";
        EXPECT_EQ(GameValues::Data().Coins, 10 + round);
        EXPECT_EQ(countingCloud.uploads, uploadsBefore + 1) << "the local record goes up at once";
        EXPECT_EQ(CloudCopy()->Coins, 10 + round);

        // The bytes are on disk beside the data, never deleted.
        std::vector<std::string> kept;
        for (const auto& entry : std::filesystem::directory_iterator(game.DataDir())) {
            const std::string name = entry.path().filename().string();
            // With start position 0, rfind can match only at the very beginning, which makes this
            // a prefix test.
            if (name.rfind(frame::CloudSaveLoadService::kUnreadablePrefix, 0) == 0) {
                kept.push_back(*platform::AtomicFile::Read(entry.path()));
            }
        }
        // Files from earlier rounds must remain, one more per round; if each round wrote to the
        // same name, the count would stay at 1.
        EXPECT_EQ(kept.size(), static_cast<std::size_t>(round));
        EXPECT_NE(std::find(kept.begin(), kept.end(), bytes), kept.end());

        // The next synchronisation reads the uploaded copy; the next save uploads again.
        ASSERT_TRUE(Synchronize());
        EXPECT_TRUE(coordinator.IsCloudLoaded());
        // In round 1 the uploaded copy has 11 coins, and 5 more make the 16 expected below.
        GameValues::AddCoins(5);
        coordinator.Save(nullptr);
        ASSERT_TRUE(Settle());
        EXPECT_EQ(CloudCopy()->Coins, 15 + round);
    }
}

TEST_F(SynchronizationTest, UnreadableCloudBytesThatCannotBeKeptAreNotUploadedOver) {
    // Nowhere to keep them: the store has no data folder.
    platform::Prefs::Close();
    PutCloudBytes("{\"Coins\":");
    PutLocalCopy(Record(3, 100, 2, "local-player", 10));
    SignIn();
    ASSERT_TRUE(Synchronize());
    // Since the bytes could not be set aside, the cloud counts as not loaded. That keeps both the
    // synchronisation and the save below from uploading over the only copy of them.
    EXPECT_FALSE(coordinator.IsCloudLoaded());
    coordinator.Save(nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(CloudBytes(), "{\"Coins\":");
    EXPECT_EQ(countingCloud.uploads, 0);
}

TEST_F(SynchronizationTest, ASecondSynchroniseWhileTheConflictIsOpenIsRefusedAndHearsTheChoice) {
    const PlayerData cloudRecord = Record(7, 90, 12, "local-player", 70);
    const PlayerData localRecord = Record(5, 100, 10, "local-player", 50);
    PutCloudCopy(cloudRecord);
    PutLocalCopy(localRecord);
    SignIn();
    StartSynchronize();
    ASSERT_TRUE(game.RunUntil([&] { return overlay.IsShowing(); }, 20));
    int secondHeard = 0;
    // Refused means that no new load starts, but this callback is not dropped: it runs once, when
    // the open choice is made, along with the first caller's.
    coordinator.Synchronize([&] { ++secondHeard; });
    EXPECT_TRUE(Logged("refused"));
    ASSERT_TRUE(overlay.IsShowing());
    EXPECT_EQ(overlay.CloudData()->Coins, 70) << "the records the player looks at stay alive";
    EXPECT_EQ(overlay.LocalData()->Coins, 50);
    game.Step(3);
    EXPECT_EQ(countingCloud.loads, 1) << "no second load while the player chooses";
    // The overlay still holds both records: choosing reads them.
    ASSERT_TRUE(overlay.Choose(frame::SaveConflictChoice::Cloud));
    EXPECT_TRUE(synchronized);
    EXPECT_EQ(secondHeard, 1);
    EXPECT_EQ(GameValues::Data(), cloudRecord);
}

TEST_F(SynchronizationTest, CloudLoadThatNeverAnswersTimesOutAsAFailedLoad) {
    const PlayerData localRecord = Record(3, 100, 2, "local-player", 10);
    PutLocalCopy(localRecord);
    SignIn();
    SetSwitch("neverAnswer", "read", true);
    StartSynchronize();
    game.Step(60);
    EXPECT_FALSE(synchronized);
    // Goes one second past the limit, so rounding in the summed steps cannot leave the wait short.
    PassTime(frame::SaveLoadCoordinator::kCloudAnswerTimeoutSeconds + 1.f);
    // Allows two frames at most, so that the completion can be put down to the time-out.
    ASSERT_TRUE(game.RunUntil([&] { return synchronized; }, 2));
    EXPECT_EQ(GameValues::Data(), localRecord);
    EXPECT_FALSE(coordinator.IsCloudLoaded());
    EXPECT_TRUE(Logged("did not load in time"));
}

TEST_F(SynchronizationTest, FirstUploadThatNeverAnswersDoesNotHoldTheStartUp) {
    PutLocalCopy(Record(3, 100, 2));
    SignIn();
    // Here the load answers and only the commit hangs, so the wait below is for the upload of the
    // local copy.
    SetSwitch("neverAnswer", "commit", true);
    StartSynchronize();
    game.Step(60);
    EXPECT_FALSE(synchronized);
    PassTime(frame::SaveLoadCoordinator::kCloudAnswerTimeoutSeconds + 1.f);
    ASSERT_TRUE(game.RunUntil([&] { return synchronized; }, 2));
    // The load did answer, finding no save in the cloud; an upload that runs out of time does not
    // undo that.
    EXPECT_TRUE(coordinator.IsCloudLoaded());
}

TEST_F(SynchronizationTest, SynchronisingAgainReplacesTheRecordAndRefusesSavesMeanwhile) {
    PutLocalCopy(Record(3, 100, 2, "", 10));
    ASSERT_TRUE(Synchronize()); // signed out: the cloud cannot load
    EXPECT_FALSE(coordinator.IsCloudLoaded());
    // A late sign-in: the cloud answers now; its copy agrees with the local one but for the coins.
    SignIn();
    PutCloudCopy(Record(3, 100, 2, "", 99));
    StartSynchronize();
    // A new start takes back the synchronised state at once, before any frame has run.
    EXPECT_FALSE(coordinator.IsSynchronized());
    ASSERT_TRUE(game.RunUntil([&] { return synchronized; }, 20));
    EXPECT_TRUE(coordinator.IsCloudLoaded());
    EXPECT_EQ(GameValues::Data().Coins, 10); // equal versions keep the local copy
}

} // namespace

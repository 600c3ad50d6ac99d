/*
 * Checks how saving behaves when local writes, cloud uploads and callbacks overlap. An accepted
 * save writes the local copy at once and starts an upload if none is in flight; saves made during
 * an upload share one follow-up, and the callbacks wait until that has settled. The main fixture
 * starts signed in and synchronised, while the last one shows that saves are refused before that
 * point. Time advances only as the tests step frames, so the counters in countingCloud can be
 * compared at exact moments.
 */
#include "integration/saveload/SaveStack.h"

#include <limits>
#include <stdexcept>

using namespace stopgo;
using namespace stopgo::integration::testing;

namespace {

// Starts each test from a state in which saves are accepted. The order matters: the account is
// signed in before synchronisation, and the cloud has to count as loaded before a save reaches it.
class UploadChainTest : public SaveStackTest {
protected:
    void SetUp() override {
        SaveStackTest::SetUp();
        SignIn();
        // A fatal assertion here keeps the test body from running against a coordinator that would
        // refuse its saves.
        ASSERT_TRUE(Synchronize());
        ASSERT_TRUE(coordinator.IsCloudLoaded());
    }
};

TEST_F(UploadChainTest, SavesDuringAnUploadGiveExactlyOneFollowUp) {
    // Three frames of latency keep the first upload in flight while the loop makes its other three
    // saves.
    Set("latencyFrames", 3);
    std::vector<int> calls(4, 0);
    for (int i = 0; i < 4; ++i) {
        GameValues::SetCoins(10 * (i + 1));
        coordinator.Save([&calls, i] { ++calls[i]; });
        EXPECT_EQ(LocalCopy()->Metadata.SaveVersion, i + 1); // every save is written locally at once
    }
    // The first save started this upload; the other three only marked that a follow-up is needed.
    EXPECT_EQ(countingCloud.uploads, 1);
    ASSERT_TRUE(game.RunUntil([&] { return countingCloud.uploads == 2; }, 20));
    EXPECT_EQ(calls, std::vector<int>(4, 0)); // not before the follow-up has settled
    // The follow-up is a save of its own: a new version of the current record.
    EXPECT_EQ(LocalCopy()->Metadata.SaveVersion, 5);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(calls, std::vector<int>(4, 1));
    EXPECT_EQ(countingCloud.uploads, 2);
    EXPECT_EQ(CloudCopy()->Metadata.SaveVersion, 5);
    EXPECT_EQ(CloudCopy()->Coins, 40);
    // Ten more frames would expose a second round of callbacks or a third upload.
    game.Step(10);
    EXPECT_EQ(calls, std::vector<int>(4, 1));
    EXPECT_EQ(countingCloud.uploads, 2);
}

TEST_F(UploadChainTest, SaveWithoutOverlapUploadsOnceAndCallsBackAfterTheUpload) {
    int calls = 0;
    coordinator.Save([&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(coordinator.IsCloudSaving());
    ASSERT_TRUE(Settle());
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(countingCloud.uploads, 1);
    EXPECT_EQ(CloudCopy(), LocalCopy());
}

// The callbacks share one settling point and run in the order of their saves. One throws a
// standard exception and one a plain int, so catching std::exception alone would not be enough to
// reach the third.
TEST_F(UploadChainTest, ThrowingCallbackDoesNotBlockTheOthers) {
    std::vector<std::string> ran;
    coordinator.Save([&] {
        ran.push_back("first");
        throw std::runtime_error("screen gone");
    });
    coordinator.Save([&] {
        ran.push_back("second");
        throw 7;
    });
    coordinator.Save([&] { ran.push_back("third"); });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ran, (std::vector<std::string>{"first", "second", "third"}));
    EXPECT_TRUE(Logged("screen gone"));

    // A further save shows that the exceptions did not leave the coordinator stuck in its saving
    // state.
    bool later = false;
    coordinator.Save([&] { later = true; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(later);
}

TEST_F(UploadChainTest, FailedUploadIsNotRetriedAndTheNextSaveUploadsAgain) {
    SetSwitch("fail", "commit", true);
    bool called = false;
    coordinator.Save([&] { called = true; });
    ASSERT_TRUE(Settle());
    // The callback means that the attempt is over, not that the cloud accepted the record.
    EXPECT_TRUE(called);
    EXPECT_EQ(countingCloud.uploads, 1);
    EXPECT_FALSE(CloudBytes().has_value());
    EXPECT_EQ(LocalCopy()->Metadata.SaveVersion, 1); // the local copy is written first, whatever

    SetSwitch("fail", "commit", false);
    // A null callback is accepted. This save takes the local version from 1 to 2, and that is what
    // reaches the cloud once commits work again.
    coordinator.Save(nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(countingCloud.uploads, 2);
    EXPECT_EQ(CloudCopy()->Metadata.SaveVersion, 2);
}

// Each upload has its own time-out. The first one runs out and lets the follow-up go, the
// follow-up then runs out too, and only after that do both callbacks run.
TEST_F(UploadChainTest, UploadThatNeverAnswersTimesOutAndTheChainGoesOn) {
    SetSwitch("neverAnswer", "commit", true);
    std::vector<int> calls(2, 0);
    coordinator.Save([&] { ++calls[0]; });
    coordinator.Save([&] { ++calls[1]; });
    game.Step(120);
    EXPECT_EQ(calls, std::vector<int>(2, 0));

    PassTime(frame::SaveLoadCoordinator::kCloudAnswerTimeoutSeconds);
    EXPECT_TRUE(Logged("did not answer in time"));
    EXPECT_EQ(countingCloud.uploads, 2); // the follow-up went out
    PassTime(frame::SaveLoadCoordinator::kCloudAnswerTimeoutSeconds);
    EXPECT_EQ(calls, std::vector<int>(2, 1));
    EXPECT_FALSE(coordinator.IsCloudSaving());

    SetSwitch("neverAnswer", "commit", false);
    int later = 0;
    coordinator.Save([&] { ++later; });
    ASSERT_TRUE(Settle());
    EXPECT_EQ(later, 1);
    // The two saves took versions 1 and 2, the follow-up 3 and this last save 4.
    EXPECT_EQ(CloudCopy()->Metadata.SaveVersion, 4);
}

TEST_F(UploadChainTest, AnswerArrivingAfterTheTimeOutIsIgnored) {
    // Answers come 200 frames late; quarter-second frames reach the time-out first.
    Set("latencyFrames", 200);
    int calls = 0;
    coordinator.Save([&] { ++calls; });
    PassTime(frame::SaveLoadCoordinator::kCloudAnswerTimeoutSeconds);
    // The time-out has already run the callback, so the late answer must not run it again.
    EXPECT_EQ(calls, 1);
    Set("latencyFrames", 1);
    int later = 0;
    coordinator.Save([&] { ++later; }); // goes out while the late one is still on its way
    // The limit of 400 frames is long enough for the 200-frame answer to arrive while the test is
    // still watching.
    ASSERT_TRUE(Settle(400));
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(later, 1);
    EXPECT_FALSE(coordinator.IsCloudSaving());
}

TEST_F(UploadChainTest, SaveStampsTheAccountTheVersionAndTheTimeToTheMillisecond) {
    // The owner is overwritten, the version goes on from 41 to 42, and the old time of 5 is
    // replaced.
    GameValues::Data().Metadata = {"someone-else", 41, 5};
    platform::Clock::SetOverrideMilliseconds(kNowSeconds * 1000 + 123);
    platform::Clock::AddOffset(90);
    coordinator.Save(nullptr);
    // This is a copy, so the later comparison still has the first stamp after the local record is
    // written again.
    const PlayerData saved = *LocalCopy();
    EXPECT_EQ(saved.Metadata.OwnerId, "local-player");
    EXPECT_EQ(saved.Metadata.SaveVersion, 42);
    EXPECT_EQ(saved.Metadata.LastSavedTimeMs, (kNowSeconds + 90) * 1000 + 123);
    EXPECT_EQ(GameValues::Data(), saved); // the record in memory is the one stamped

    // A second save within the same second is later still, and later than a record stamped in
    // whole seconds by an earlier build.
    platform::Clock::SetOverrideMilliseconds((kNowSeconds + 90) * 1000 + 480);
    // Settling first keeps the second save from overlapping the upload of the first. The new
    // override already includes the 90 seconds, and the expected time shows that the earlier
    // offset is not added again.
    ASSERT_TRUE(Settle());
    coordinator.Save(nullptr);
    EXPECT_EQ(LocalCopy()->Metadata.LastSavedTimeMs, (kNowSeconds + 90) * 1000 + 480);
    EXPECT_GT(LocalCopy()->Metadata.LastSavedTimeMs, saved.Metadata.LastSavedTimeMs);
}

// Adding one to the largest int would overflow, which is undefined behaviour in C++, so the
// version has to stop there.
TEST_F(UploadChainTest, SaturatedVersionStaysAtItsLimit) {
    GameValues::Data().Metadata.SaveVersion = std::numeric_limits<int>::max();
    coordinator.Save(nullptr);
    EXPECT_EQ(LocalCopy()->Metadata.SaveVersion, std::numeric_limits<int>::max());
}

TEST_F(UploadChainTest, ForceSaveDropsThePendingRequest) {
    coordinator.RequestSave();
    coordinator.RequestSave();
    EXPECT_TRUE(coordinator.IsSaveRequested());
    coordinator.ForceSave(nullptr);
    EXPECT_FALSE(coordinator.IsSaveRequested());
    // Version 1 shows a single write: the two requests did not add saves of their own.
    EXPECT_EQ(LocalCopy()->Metadata.SaveVersion, 1);
}

TEST_F(UploadChainTest, ClearAllDeletesBothCopiesButKeepsTheRecordInMemory) {
    GameValues::SetCoins(30);
    coordinator.Save(nullptr);
    ASSERT_TRUE(Settle());
    // Without this check the later absence of cloud data could pass even if nothing had ever been
    // uploaded.
    ASSERT_TRUE(CloudBytes().has_value());
    coordinator.ClearAll();
    coordinator.ClearAll(); // one cloud delete at a time
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(LocalCopy().has_value());
    EXPECT_FALSE(CloudBytes().has_value());
    EXPECT_EQ(countingCloud.deletes, 1);
    EXPECT_EQ(GameValues::Coins(), 30);
}

// Leaves out the sign-in and synchronisation, so each test decides when they happen.
class SaveBeforeSynchronisationTest : public SaveStackTest {};

TEST_F(SaveBeforeSynchronisationTest, SaveRefusedBeforeAndDuringSynchronisationLogsThatNothingWasWritten) {
    int calls = 0;
    coordinator.Save([&] { ++calls; });
    // A refused save still runs its callback, so a caller waiting on it does not hang.
    EXPECT_EQ(calls, 1); // at once
    EXPECT_TRUE(Logged("nothing was written"));
    SignIn();
    StartSynchronize();
    coordinator.Save([&] { ++calls; });
    coordinator.ForceSave([&] { ++calls; });
    coordinator.ClearAll();
    // Save and ForceSave each add one call to the first; ClearAll takes no callback.
    EXPECT_EQ(calls, 3);
    ASSERT_TRUE(game.RunUntil([&] { return synchronized; }, 20));
    // Running on after synchronisation gives a refused request the chance to show up late. None
    // may be replayed, so both counters stay at zero.
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(LocalCopy().has_value());
    EXPECT_EQ(countingCloud.uploads, 0);
    EXPECT_EQ(countingCloud.deletes, 0);
}

} // namespace

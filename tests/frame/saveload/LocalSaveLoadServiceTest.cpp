#include "frame/saveload/LocalSaveLoadService.h"

#include "frame/saveload/PlayerDataText.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo::frame;
using stopgo::frame::Data::Progress::PlayerData;
using stopgo::platform::Log;
using stopgo::platform::LogLevel;
using stopgo::platform::Prefs;

namespace {

class LocalSaveLoadServiceTest : public testing::Test {
protected:
    void SetUp() override {
        Log::SetSink([this](LogLevel level, std::string_view message) {
            if (level == LogLevel::Error) {
                errors.emplace_back(message);
            }
        });
        Prefs::Open(folder.Path());
    }
    void TearDown() override { Prefs::Close(); }

    stopgo::test::TemporaryFolder folder;
    LocalSaveLoadService local;
    std::vector<std::string> errors;
};

TEST_F(LocalSaveLoadServiceTest, NothingStoredLoadsNothing) {
    EXPECT_FALSE(local.Load().has_value());
    Prefs::SetString(LocalSaveLoadService::kPlayerDataKey, "");
    EXPECT_FALSE(local.Load().has_value());
    EXPECT_TRUE(errors.empty());
}

TEST_F(LocalSaveLoadServiceTest, SavedRecordIsOnDiskAndReadsBackEqual) {
    PlayerData record;
    record.Coins = 42;
    record.CurrentLevel = 7;
    record.Metadata.OwnerId = "player-1";
    record.Metadata.SaveVersion = 3;
    record.UnlockedCharacters = {"cat", "dog"};
    local.Save(record);
    EXPECT_FALSE(Prefs::IsDirty()); // flushed by the save, not by a later close

    Prefs::Close();
    Prefs::Open(folder.Path());
    const auto loaded = local.Load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(*loaded, record);
    EXPECT_EQ(Prefs::GetString(LocalSaveLoadService::kPlayerDataKey), PlayerDataText::Write(record));
}

TEST_F(LocalSaveLoadServiceTest, UnreadableRecordIsLoggedAndKeptAside) {
    for (const std::string text :
         {"{\"Coins\":", "not json", "[1,2,3]", "42", "\"text\"", "{\"Coins\":1}}"}) {
        SCOPED_TRACE(text);
        errors.clear();
        Prefs::SetString(LocalSaveLoadService::kPlayerDataKey, text);
        EXPECT_FALSE(local.Load().has_value());
        EXPECT_FALSE(errors.empty());
        // The first save writes over the key; the damaged text survives beside it.
        local.Save(PlayerData{});
        EXPECT_EQ(Prefs::GetString(LocalSaveLoadService::kUnreadableKey), text);
    }
}

TEST_F(LocalSaveLoadServiceTest, MistypedFieldsKeepTheirDefaults) {
    Prefs::SetString(LocalSaveLoadService::kPlayerDataKey,
                     R"({"Coins":"many","CurrentLevel":4,"AudioEnabled":1,"Metadata":{"SaveVersion":2.5}})");
    const auto loaded = local.Load();
    ASSERT_TRUE(loaded.has_value());
    EXPECT_EQ(loaded->Coins, 0);
    EXPECT_EQ(loaded->CurrentLevel, 4);
    EXPECT_TRUE(loaded->AudioEnabled);
    EXPECT_EQ(loaded->Metadata.SaveVersion, 0);
    EXPECT_FALSE(errors.empty());
}

TEST_F(LocalSaveLoadServiceTest, ClearDeletesTheStoredRecordOnDisk) {
    local.Save(PlayerData{});
    local.Clear();
    Prefs::Close();
    Prefs::Open(folder.Path());
    EXPECT_FALSE(Prefs::HasKey(LocalSaveLoadService::kPlayerDataKey));
}

} // namespace

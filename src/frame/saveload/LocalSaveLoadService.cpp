#include "frame/saveload/LocalSaveLoadService.h"

#include "frame/saveload/PlayerDataText.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/StaticReset.h"
#include "platform/json/JsonText.h"

#include <string>

namespace stopgo::frame {

using platform::Log;
using platform::Prefs;

namespace {
// Every record this game writes carries its metadata; an object without it is not one of ours
// (an emptied or edited copy) and must not pass for a new player.
std::optional<Data::Progress::PlayerData> ReadStored(const std::string& text, std::string_view source) {
    const auto json = platform::JsonText::Parse(text);
    if (json && json->is_object() && !json->contains("Metadata")) {
        Log::Error("[LocalSaveLoad] " + std::string(source) + " has no metadata; it is not a saved record");
        return std::nullopt;
    }
    return PlayerDataText::Read(text, source);
}
} // namespace

platform::CallbackList<const std::string&>& LocalSaveLoadService::SaveFailed() {
    static platform::CallbackList<const std::string&> list;
    static platform::StaticResetHook reset{[] { SaveFailed().Clear(); }};
    return list;
}

std::optional<Data::Progress::PlayerData> LocalSaveLoadService::Load() {
    const std::string text = Prefs::GetString(kPlayerDataKey);
    std::optional<std::string> damaged;
    if (text.empty()) {
        damaged = Prefs::DroppedValue(kPlayerDataKey); // stored, but not as a text
        if (!damaged) {
            return std::nullopt;
        }
    } else if (auto record = ReadStored(text, "the local saved record")) {
        return record;
    } else {
        damaged = text;
    }
    KeepDamaged(*damaged);
    // The backup may be the only good copy left: no save of this run replaces it.
    Prefs::KeepBackup();
    if (const auto backup = Prefs::BackupString(kPlayerDataKey); backup && *backup != *damaged) {
        if (auto record = ReadStored(*backup, "the backup's saved record")) {
            Log::Error("[LocalSaveLoad] the local saved record was unreadable; using the backup's record");
            return record;
        }
    }
    Log::Error("[LocalSaveLoad] the local saved record was unreadable and no backup holds a readable one");
    return std::nullopt;
}

void LocalSaveLoadService::KeepDamaged(const std::string& text) {
    if (text == _keptDamaged) {
        return; // already kept by an earlier load of this run
    }
    if (!Prefs::SetAsideText(kPlayerDataKey, text)) {
        // Memory only, or the folder refuses files: kept under a key of its own until the next save.
        Prefs::SetString(kUnreadableKey, text);
        Log::Error(std::string("[LocalSaveLoad] kept the unreadable record under ") + kUnreadableKey);
    }
    _keptDamaged = text;
}

void LocalSaveLoadService::Save(const Data::Progress::PlayerData& record) {
    SaveText(PlayerDataText::Write(record));
}

bool LocalSaveLoadService::SaveText(std::string_view text) {
    Prefs::SetString(kPlayerDataKey, text);
    return Flush();
}

bool LocalSaveLoadService::Flush() {
    if (!Prefs::Save()) {
        const std::string reason = Prefs::LastSaveError().empty() ? "unknown error" : Prefs::LastSaveError();
        Log::Error("[LocalSaveLoad] the saved record could not be written to disk (" + reason +
                   "); it stays pending");
        SaveFailed().Invoke(reason);
        return false;
    }
    return true;
}

void LocalSaveLoadService::Clear() {
    Prefs::DeleteKey(kPlayerDataKey);
    Flush();
}

} // namespace stopgo::frame

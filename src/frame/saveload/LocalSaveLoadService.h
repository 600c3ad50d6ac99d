#pragma once

#include "frame/records/PlayerData.h"

#include "platform/rx/CallbackList.h"

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::frame {

// The local copy of the saved record: its JSON text under one preference key, flushed to disk with
// every save (Prefs makes the write crash-safe).
class LocalSaveLoadService {
public:
    static constexpr const char* kPlayerDataKey = "PlayerDataKey";
    // Where an unreadable local copy is kept when it cannot be set aside as a file of its own
    // ("PlayerDataKey.corrupt-<n>" in the data folder).
    static constexpr const char* kUnreadableKey = "PlayerDataKey.unreadable";

    // The stored record. One that cannot be read is set aside (logged), and the backup's record is
    // used instead, and the backup is then kept as it is for the rest of the run; nullopt when
    // there is none or neither copy can be read.
    std::optional<Data::Progress::PlayerData> Load();
    void Save(const Data::Progress::PlayerData& record);
    // Writes already serialised record text; true once it is on disk (or there is no file to write).
    bool SaveText(std::string_view text);
    // Deletes the stored record (on disk at once).
    void Clear();

    // Class-level: a save that did not reach the disk, with its reason (the runner's status line).
    static platform::CallbackList<const std::string&>& SaveFailed();

private:
    bool Flush();
    void KeepDamaged(const std::string& text);

    std::string _keptDamaged; // the damaged text already set aside in this run
};

} // namespace stopgo::frame

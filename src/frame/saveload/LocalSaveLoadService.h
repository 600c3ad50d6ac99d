#pragma once

#include "frame/records/PlayerData.h"

#include <optional>
#include <string_view>

namespace stopgo::frame {

// The local copy of the saved record: its JSON text under one preference key, flushed to disk with
// every save (Prefs makes the write crash-safe).
class LocalSaveLoadService {
public:
    static constexpr const char* kPlayerDataKey = "PlayerDataKey";
    // Where an unreadable local copy is set aside, so the next save never overwrites the only trace.
    static constexpr const char* kUnreadableKey = "PlayerDataKey.unreadable";

    // The stored record; nullopt when there is none or it cannot be read (logged, set aside).
    std::optional<Data::Progress::PlayerData> Load();
    void Save(const Data::Progress::PlayerData& record);
    // Writes already serialised record text; true once it is on disk (or there is no file to write).
    bool SaveText(std::string_view text);
    // Deletes the stored record (on disk at once).
    void Clear();
};

} // namespace stopgo::frame

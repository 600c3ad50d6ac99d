#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace stopgo::platform {

// The key-value preference storage: strings by key (ints and floats stored as their locale-free
// text), kept in memory and written to prefs.json in the data folder by Save (see PrefsFile for
// how a write survives a crash). Without Open the store lives in memory only and Save writes
// nothing. Main thread only.
class Prefs {
public:
    // Closes an open store (saving it), creates dataDir if needed and loads its prefs.json, falling
    // back to the backup and then to no values, with an error line. Values set before are dropped.
    static void Open(const std::filesystem::path& dataDir);
    // Saves pending changes, then returns to an empty in-memory store.
    static void Close();
    static bool IsOpen();
    // The data folder Open was given; empty while the store lives in memory only.
    static std::filesystem::path Folder();

    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);
    // A stored text that is not a number gives the default and an error line.
    static int GetInt(std::string_view key, int defaultValue = 0);
    static void SetInt(std::string_view key, int value);
    static float GetFloat(std::string_view key, float defaultValue = 0.f);
    static void SetFloat(std::string_view key, float value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    // Writes the values now if anything changed since the last write; true when the file holds them
    // (or there is no file to write). A failed write is logged, its reason kept for LastSaveError,
    // and the changes stay pending.
    static bool Save();
    // Why the latest Save failed; empty after one that succeeded.
    static const std::string& LastSaveError();

    // The text of a stored value that was not a string (dropped when the file was read), as JSON.
    static std::optional<std::string> DroppedValue(std::string_view key);
    // The value the backup file holds for key, read from disk now; nullopt when there is none.
    static std::optional<std::string> BackupString(std::string_view key);
    // From now until Close, saves leave the backup file as it is: it may hold the only good copy of
    // something the current values lost.
    static void KeepBackup();
    // Keeps bytes in a new file <name>.corrupt-<n> in the data folder that nothing overwrites; false
    // (with an error line) when it could not be written or the store is in memory only.
    static bool SetAsideText(std::string_view name, std::string_view bytes);
    // Whether there are changes Save has not written. Also true right after Open recovered the
    // values from the backup, so the next Save rewrites prefs.json.
    static bool IsDirty();
};

} // namespace stopgo::platform

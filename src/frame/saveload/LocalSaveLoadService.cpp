#include "frame/saveload/LocalSaveLoadService.h"

#include "frame/saveload/PlayerDataText.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"

#include <string>

namespace stopgo::frame {

using platform::Prefs;

std::optional<Data::Progress::PlayerData> LocalSaveLoadService::Load() {
    const std::string text = Prefs::GetString(kPlayerDataKey);
    if (text.empty()) {
        return std::nullopt;
    }
    auto record = PlayerDataText::Read(text, "the local saved record");
    if (!record) {
        // Written with the next save; until then the text is still under its own key.
        Prefs::SetString(kUnreadableKey, text);
        platform::Log::Error(std::string("[LocalSaveLoad] kept the unreadable record under ") +
                             kUnreadableKey);
    }
    return record;
}

void LocalSaveLoadService::Save(const Data::Progress::PlayerData& record) {
    SaveText(PlayerDataText::Write(record));
}

bool LocalSaveLoadService::SaveText(std::string_view text) {
    Prefs::SetString(kPlayerDataKey, text);
    if (!Prefs::Save()) {
        platform::Log::Error(
            "[LocalSaveLoad] the saved record could not be written to disk; it stays pending");
        return false;
    }
    return true;
}

void LocalSaveLoadService::Clear() {
    Prefs::DeleteKey(kPlayerDataKey);
    Prefs::Save();
}

} // namespace stopgo::frame

#pragma once

#include "frame/records/PlayerData.h"

#include <functional>
#include <optional>
#include <string_view>

namespace stopgo::frame {

class IPlatformCloudSaveService;

// The cloud copy of the saved record: the same JSON text as UTF-8 bytes in the games platform's
// saved game "player_data". Results come through the callbacks, as the platform delivers them.
class CloudSaveLoadService {
public:
    static constexpr const char* kSaveFileName = "player_data";

    using LoadCallback = std::function<void(bool success, std::optional<Data::Progress::PlayerData> record)>;
    using DoneCallback = std::function<void(bool success)>;

    explicit CloudSaveLoadService(IPlatformCloudSaveService& platformCloudSaveService);

    void Save(const Data::Progress::PlayerData& record, DoneCallback callback);
    // Uploads already serialised record text.
    void SaveText(std::string_view text, DoneCallback callback);
    // (false, none) when the platform fails; (true, none) when the cloud holds no bytes, a blank
    // record, or bytes that are not a record: those are first kept in a file of the data folder
    // (logged, never deleted), so the next upload may replace them without losing them. When they
    // cannot be kept, the load counts as failed and nothing is uploaded over them. (true, record)
    // otherwise.
    void Load(LoadCallback callback);

    // Where unreadable cloud bytes are kept: "<data folder>/<kUnreadablePrefix><ms>.bin".
    static constexpr const char* kUnreadablePrefix = "unreadable-cloud-player_data-";
    void Clear(DoneCallback callback);

    // A record with no owner and nothing but defaults besides its metadata: no save at all.
    static bool IsBlank(const Data::Progress::PlayerData& record);

private:
    // The file the bytes were written to, or none (logged).
    static std::optional<std::string> KeepAside(std::string_view bytes);

    IPlatformCloudSaveService& _platformCloudSaveService;
};

} // namespace stopgo::frame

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
    // (false, none) when the platform fails or the bytes are not a record (logged); (true, none)
    // when the cloud holds no bytes or a blank record; (true, record) otherwise.
    void Load(LoadCallback callback);
    void Clear(DoneCallback callback);

    // A record with no owner and nothing but defaults besides its metadata: no save at all.
    static bool IsBlank(const Data::Progress::PlayerData& record);

private:
    IPlatformCloudSaveService& _platformCloudSaveService;
};

} // namespace stopgo::frame

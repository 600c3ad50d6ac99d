#include "frame/saveload/CloudSaveLoadService.h"

#include "frame/platformservices/IPlatformCloudSaveService.h"
#include "frame/saveload/PlayerDataText.h"
#include "platform/core/Log.h"

#include <string_view>
#include <utility>

namespace stopgo::frame {

CloudSaveLoadService::CloudSaveLoadService(IPlatformCloudSaveService& platformCloudSaveService)
    : _platformCloudSaveService(platformCloudSaveService) {}

void CloudSaveLoadService::Save(const Data::Progress::PlayerData& record, DoneCallback callback) {
    SaveText(PlayerDataText::Write(record), std::move(callback));
}

void CloudSaveLoadService::SaveText(std::string_view text, DoneCallback callback) {
    IPlatformCloudSaveService::Bytes bytes(text.begin(), text.end());
    _platformCloudSaveService.Save(kSaveFileName, std::move(bytes),
                                   [callback = std::move(callback)](bool success) {
                                       if (callback) {
                                           callback(success);
                                       }
                                   });
}

void CloudSaveLoadService::Load(LoadCallback callback) {
    _platformCloudSaveService.Load(
        kSaveFileName, [callback = std::move(callback)](bool success, IPlatformCloudSaveService::Bytes data) {
            if (!callback) {
                return;
            }
            if (!success) {
                callback(false, std::nullopt);
                return;
            }
            if (data.empty()) {
                callback(true, std::nullopt);
                return;
            }
            const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
            // Bytes that are not a record count as a failed load, so nothing is uploaded over them.
            auto record = PlayerDataText::Read(text, "the cloud saved record");
            if (record && IsBlank(*record)) {
                // An emptied copy must not compete with real progress for the player's choice.
                platform::Log::Warning("[CloudSaveLoad] the cloud copy has no owner and no progress; "
                                       "counted as no save");
                callback(true, std::nullopt);
                return;
            }
            callback(record.has_value(), std::move(record));
        });
}

bool CloudSaveLoadService::IsBlank(const Data::Progress::PlayerData& record) {
    if (!record.Metadata.OwnerId.empty()) {
        return false;
    }
    Data::Progress::PlayerData progress = record;
    progress.Metadata = {};
    return progress == Data::Progress::PlayerData{};
}

void CloudSaveLoadService::Clear(DoneCallback callback) {
    _platformCloudSaveService.Delete(kSaveFileName, [callback = std::move(callback)](bool success) {
        if (callback) {
            callback(success);
        }
    });
}

} // namespace stopgo::frame

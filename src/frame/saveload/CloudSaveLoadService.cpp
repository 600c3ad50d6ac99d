/*
 * Moves the saved record between its JSON text and the bytes of one platform saved game. Saves and
 * deletes pass the platform's answer straight on, while a load also sorts the answer into failed,
 * empty or a record. That difference matters to the caller: an empty cloud may be uploaded to, a
 * failed one may not. Bytes that cannot be read therefore count as empty only after KeepAside has
 * written them to disk.
 */
#include "frame/saveload/CloudSaveLoadService.h"

#include "frame/platformservices/IPlatformCloudSaveService.h"
#include "frame/saveload/PlayerDataText.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/sdk/dev/AtomicFile.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <utility>

namespace stopgo::frame {

CloudSaveLoadService::CloudSaveLoadService(IPlatformCloudSaveService& platformCloudSaveService)
    : _platformCloudSaveService(platformCloudSaveService) {}

void CloudSaveLoadService::Save(const Data::Progress::PlayerData& record, DoneCallback callback) {
    SaveText(PlayerDataText::Write(record), std::move(callback));
}

void CloudSaveLoadService::SaveText(std::string_view text, DoneCallback callback) {
    // The text is copied into bytes here, so the caller's view need not outlive this call, however
    // late the platform answers.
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
            // No bytes is a successful answer, unlike a platform failure: it tells the caller that
            // the cloud has no record to lose.
            if (data.empty()) {
                callback(true, std::nullopt);
                return;
            }
            // A view into data, not a copy: it is valid only inside this callback, so Read and
            // KeepAside must finish with it here.
            const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
            auto record = PlayerDataText::Read(text, "the cloud saved record");
            if (record && IsBlank(*record)) {
                // An emptied copy must not compete with real progress for the player's choice.
                platform::Log::Warning("[CloudSaveLoad] the cloud copy has no owner and no progress; "
                                       "counted as no save");
                callback(true, std::nullopt);
                return;
            }
            if (record) {
                callback(true, std::move(record));
                return;
            }
            // Reading the same bytes on every start would keep this account off the cloud for good:
            // once they are safe on disk, the cloud counts as empty and the next upload replaces them.
            if (const auto kept = KeepAside(text)) {
                platform::Log::Error(
                    "[CloudSaveLoadService] the cloud copy is not a saved record; its bytes are "
                    "kept in " +
                    *kept + " and the cloud counts as holding no save");
                callback(true, std::nullopt);
                return;
            }
            callback(false, std::nullopt);
        });
}

std::optional<std::string> CloudSaveLoadService::KeepAside(std::string_view bytes) {
    const std::filesystem::path folder = platform::Prefs::Folder();
    if (folder.empty()) {
        platform::Log::Error(
            "[CloudSaveLoadService] the unreadable cloud copy cannot be kept: there is no data "
            "folder; the cloud is left as it is");
        return std::nullopt;
    }
    // The time in the name tells kept copies apart. At 1700000000000 the file ends in
    // "-1700000000000.bin"; if that exists, "-1700000000000-1.bin" is tried, then "-2.bin".
    const std::string stamp = std::to_string(platform::Clock::UtcNowMilliseconds());
    std::filesystem::path file = folder / (std::string(kUnreadablePrefix) + stamp + ".bin");
    std::error_code ec;
    // With an error_code, exists returns false on an error instead of throwing, so the loop ends
    // and the write below shows whether the folder can be used.
    for (int n = 1; std::filesystem::exists(file, ec); ++n) { // never over an earlier one
        file = folder / (std::string(kUnreadablePrefix) + stamp + "-" + std::to_string(n) + ".bin");
    }
    if (!platform::AtomicFile::Write(file, bytes)) {
        platform::Log::Error(
            "[CloudSaveLoadService] the unreadable cloud copy could not be kept; the cloud is "
            "left as it is");
        return std::nullopt;
    }
    return file.string();
}

bool CloudSaveLoadService::IsBlank(const Data::Progress::PlayerData& record) {
    if (!record.Metadata.OwnerId.empty()) {
        return false;
    }
    // Compares a copy whose metadata is reset, so a version or save time alone does not count as
    // progress: version 7 with no owner and default progress is still blank.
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

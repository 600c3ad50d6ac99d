#pragma once

#include "frame/platformservices/IPlatformCloudSaveService.h"
#include "platform/sdk/games/SavedGameOpenResult.h"

#include <memory>

namespace stopgo::platform {
class IGamesPlatformSdk;
}

namespace stopgo::integration {

// Named saved games through the games platform's plug-in. Each operation opens the game first
// (cache or network, another device's copy settled in favour of the last known good one); while the
// plug-in reports nobody signed in, each fails at once. Failures come back as false (Load: no data);
// nothing is logged and nothing throws.
class GamesPlatformCloudSaveService final : public frame::IPlatformCloudSaveService {
public:
    explicit GamesPlatformCloudSaveService(platform::IGamesPlatformSdk& sdk);

    void Load(const std::string& fileName, std::function<void(bool success, Bytes data)> callback) override;
    // Commits the bytes with no description, image or play-time change.
    void Save(const std::string& fileName, Bytes binaryData,
              std::function<void(bool success)> callback) override;
    // Reports whether the delete itself succeeded (a failed open fails it too).
    void Delete(const std::string& fileName, std::function<void(bool success)> callback) override;

private:
    using OpenCallback = std::function<void(const platform::SavedGameOpenResult&)>;
    void OpenSavedGame(const std::string& fileName, OpenCallback callback);

    platform::IGamesPlatformSdk& _sdk;
    // The plug-in may answer after this service is gone (the root scope is torn down first).
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

} // namespace stopgo::integration

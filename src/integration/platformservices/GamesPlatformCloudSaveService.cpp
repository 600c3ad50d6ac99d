/*
 * Loads, saves and deletes named blobs in two SDK steps: open the game by name, then read, commit
 * or delete through the handle that the open returned. Sign-in is checked before the open, and a
 * step that fails ends the chain with false. The callbacks given to the SDK carry a weak reference
 * to _alive, so an answer that comes after the service is destroyed is dropped and the caller
 * hears nothing.
 */
#include "integration/platformservices/GamesPlatformCloudSaveService.h"

#include "platform/sdk/games/IGamesPlatformSdk.h"

#include <utility>

namespace stopgo::integration {

namespace {
using platform::SavedGameRequestStatus;
constexpr auto kSuccess = SavedGameRequestStatus::Success;
} // namespace

GamesPlatformCloudSaveService::GamesPlatformCloudSaveService(platform::IGamesPlatformSdk& sdk) : _sdk(sdk) {}

void GamesPlatformCloudSaveService::OpenSavedGame(const std::string& fileName, OpenCallback callback) {
    // The lambda must own a weak reference of its own: reading _alive through this would touch
    // freed memory in the very case it guards against.
    std::weak_ptr<bool> alive = _alive;
    _sdk.OpenSavedGame(fileName, platform::ConflictResolutionStrategy::UseLastKnownGood,
                       [alive, callback = std::move(callback)](const platform::SavedGameOpenResult& result) {
                           // This test runs before callback, which is what lets the lambdas of
                           // Load, Save and Delete use their captured this. expired() does not
                           // keep the service alive, so the destructor must not run on another
                           // thread while an answer is being handled.
                           if (!alive.expired()) {
                               callback(result);
                           }
                       });
}

void GamesPlatformCloudSaveService::Load(const std::string& fileName,
                                         std::function<void(bool, Bytes)> callback) {
    if (!_sdk.IsAuthenticated()) {
        if (callback) {
            // The answer is given inside the call, before Load returns, so callers must not count
            // on a later frame.
            callback(false, {});
        }
        return;
    }
    OpenSavedGame(
        fileName, [this, callback = std::move(callback)](const platform::SavedGameOpenResult& opened) {
            if (opened.status != kSuccess) {
                if (callback) {
                    callback(false, {});
                }
                return;
            }
            // The service can also go away between the open and the read's answer, so the second
            // step needs its own weak reference; the check in OpenSavedGame covers the first step
            // alone.
            std::weak_ptr<bool> alive = _alive;
            _sdk.ReadBinaryData(opened.game, [alive, callback](SavedGameRequestStatus status,
                                                               const platform::SavedGameData& data) {
                if (alive.expired() || !callback) {
                    return;
                }
                if (status == kSuccess) {
                    // A successful read of zero bytes still reports true, so the flag and not the
                    // size tells a failure from an empty save.
                    callback(true, data);
                } else {
                    callback(false, {});
                }
            });
        });
}

void GamesPlatformCloudSaveService::Save(const std::string& fileName, Bytes binaryData,
                                         std::function<void(bool)> callback) {
    if (!_sdk.IsAuthenticated()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    // mutable lets the commit move the bytes out instead of copying them. They can be handed over
    // once, so this relies on the open being answered once per Save.
    OpenSavedGame(fileName, [this, data = std::move(binaryData), callback = std::move(callback)](
                                const platform::SavedGameOpenResult& opened) mutable {
        if (opened.status != kSuccess) {
            if (callback) {
                callback(false);
            }
            return;
        }
        std::weak_ptr<bool> alive = _alive;
        _sdk.CommitUpdate(
            opened.game, std::move(data),
            [alive, callback](SavedGameRequestStatus status, const platform::SavedGameMetadata&) {
                // The commit's metadata is ignored; its status alone becomes the caller's result.
                if (!alive.expired() && callback) {
                    callback(status == kSuccess);
                }
            });
    });
}

void GamesPlatformCloudSaveService::Delete(const std::string& fileName, std::function<void(bool)> callback) {
    if (!_sdk.IsAuthenticated()) {
        if (callback) {
            callback(false);
        }
        return;
    }
    OpenSavedGame(fileName,
                  [this, callback = std::move(callback)](const platform::SavedGameOpenResult& opened) {
                      if (opened.status != kSuccess) {
                          if (callback) {
                              callback(false);
                          }
                          return;
                      }
                      std::weak_ptr<bool> alive = _alive;
                      // The inner lambda copies callback, because the open's lambda and its
                      // captures may be gone by the time the delete is answered.
                      _sdk.Delete(opened.game, [alive, callback](SavedGameRequestStatus status) {
                          if (!alive.expired() && callback) {
                              callback(status == kSuccess);
                          }
                      });
                  });
}

} // namespace stopgo::integration

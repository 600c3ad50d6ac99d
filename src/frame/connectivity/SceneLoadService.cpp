/*
 * Passes the fixed scene name on to the engine's scene manager.
 */
#include "frame/connectivity/SceneLoadService.h"

#include "platform/scene/SceneManager.h"

namespace stopgo::frame {

void SceneLoadService::LoadGameSceneAsync() {
    platform::SceneManager::LoadScene(kGameSceneName);
}

} // namespace stopgo::frame

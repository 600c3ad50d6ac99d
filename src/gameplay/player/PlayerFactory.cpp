/*
 * Settles the template id first, then instantiates it with the scope, checks the result for a
 * PlayerController and only then touches the camera. Static data and camera are both looked up
 * with TryResolve, so a scope lacking either one still gets a character, from the default template
 * or without a camera following it.
 */
#include "gameplay/player/PlayerFactory.h"

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/PlayerStaticData.h"
#include "gameplay/camera/CameraService.h"
#include "gameplay/player/PlayerController.h"
#include "platform/core/Log.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"

#include <string>

namespace stopgo::gameplay {

PlayerController* PlayerFactory::CreatePlayer() {
    std::string templateId = kPlayerTemplate;
    if (auto* staticData = _objectResolver->TryResolve<frame::IStaticDataService>()) {
        if (const std::string& named = staticData->PlayerStaticData().PlayerPrefab; !named.empty()) {
            templateId = named;
        }
    }
    platform::GameObject* object = platform::Templates::Instantiate(templateId, nullptr, _objectResolver);
    if (!object) {
        return nullptr; // Templates logged the id
    }
    auto* player = object->GetComponent<PlayerController>();
    if (!player) {
        platform::Log::Error("[PlayerFactory] template '" + templateId + "' has no PlayerController");
        return nullptr;
    }
    // Comes after both null checks, so a failed build leaves the camera's current target as it
    // was.
    if (auto* camera = _objectResolver->TryResolve<CameraService>()) {
        camera->SetCameraTarget(&player->GetTransform());
    }
    return player;
}

} // namespace stopgo::gameplay

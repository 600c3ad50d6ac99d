#include "ui/factories/ScreensFactory.h"

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "ui/base/BaseScreen.h"
#include "ui/roots/UIRootView.h"

#include <string>

namespace stopgo::ui {

using namespace platform;

ScreensFactory::ScreensFactory(di::Scope& resolver, frame::IStaticDataService& staticDataService,
                               UIRootView& uiRoot)
    : _resolver(resolver), _staticDataService(staticDataService), _uiRoot(uiRoot) {}

BaseScreen* ScreensFactory::GetOrCreateScreen(types::EScreenType type) {
    if (auto it = _instantiatedScreens.find(type); it != _instantiatedScreens.end()) {
        if (auto* cached = it->second.Get()) {
            return cached;
        }
    }
    const std::string name(types::NameOf(type));
    auto fail = [&](const std::string& why) -> BaseScreen* {
        if (_reported.insert(type).second) {
            Log::Error("[ScreensFactory] cannot make the screen " + name + ": " + why);
        }
        return nullptr;
    };
    const std::string* templateId = nullptr;
    for (const auto& row : _staticDataService.UIStaticData().ScreensSettings.ScreensPrefabs) {
        if (row.ScreenType == type) {
            templateId = &row.ScreenPrefab;
            break;
        }
    }
    if (!templateId) {
        return fail("the UI static data has no row for it");
    }
    if (!Templates::Has(*templateId)) {
        return fail("no template '" + *templateId + "' is registered");
    }
    GameObject* object =
        Templates::Instantiate(*templateId, &_uiRoot.ScreensRoot().GetTransform(), &_resolver);
    auto* screen = object ? object->GetComponent<BaseScreen>() : nullptr;
    if (!screen) {
        if (object) {
            SceneManager::Destroy(object);
        }
        return fail("its template '" + *templateId + "' has no BaseScreen");
    }
    object->SetName(name);
    screen->SetScreenType(type);
    _instantiatedScreens[type] = Ref<BaseScreen>(screen);
    return screen;
}

} // namespace stopgo::ui

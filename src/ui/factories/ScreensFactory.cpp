#include "ui/factories/ScreensFactory.h"

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "ui/base/BaseScreen.h"
#include "ui/factories/TemplateInstance.h"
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
    bool reported = _reported.contains(type);
    const std::string* templateId = nullptr;
    for (const auto& row : _staticDataService.UIStaticData().ScreensSettings.ScreensPrefabs) {
        if (row.ScreenType == type) {
            templateId = &row.ScreenPrefab;
            break;
        }
    }
    BaseScreen* view = nullptr;
    if (!templateId) {
        if (!reported) {
            Log::Error("[ScreensFactory] cannot make the screen " + name + ": the UI static data has no row for it");
        }
        reported = true;
    } else {
        view = TemplateInstance::Make<BaseScreen>("ScreensFactory", *templateId, &_uiRoot.ScreensRoot().GetTransform(),
                                                 &_resolver, name, reported);
    }
    if (reported) {
        _reported.insert(type);
    }
    if (!view) {
        return nullptr;
    }
    view->SetScreenType(type);
    _instantiatedScreens[type] = Ref<BaseScreen>(view);
    return view;
}

} // namespace stopgo::ui

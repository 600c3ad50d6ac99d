#include "ui/factories/PopupsFactory.h"

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "ui/base/BasePopup.h"
#include "ui/roots/UIRootView.h"

#include <string>

namespace stopgo::ui {

using namespace platform;

PopupsFactory::PopupsFactory(di::Scope& resolver, frame::IStaticDataService& staticDataService,
                             UIRootView& uiRoot)
    : _resolver(resolver), _staticDataService(staticDataService), _uiRoot(uiRoot) {}

BasePopup* PopupsFactory::GetOrCreatePopup(types::EPopupType type) {
    if (auto it = _instantiatedPopups.find(type); it != _instantiatedPopups.end()) {
        if (auto* cached = it->second.Get()) {
            return cached;
        }
    }
    const std::string name(types::NameOf(type));
    auto fail = [&](const std::string& why) -> BasePopup* {
        if (_reported.insert(type).second) {
            Log::Error("[PopupsFactory] cannot make the popup " + name + ": " + why);
        }
        return nullptr;
    };
    const std::string* templateId = nullptr;
    for (const auto& row : _staticDataService.UIStaticData().PopupsSettings.PopupsPrefabs) {
        if (row.PopupType == type) {
            templateId = &row.PopupPrefab;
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
        Templates::Instantiate(*templateId, &_uiRoot.PopupsRoot().GetTransform(), &_resolver);
    auto* popup = object ? object->GetComponent<BasePopup>() : nullptr;
    if (!popup) {
        if (object) {
            SceneManager::Destroy(object);
        }
        return fail("its template '" + *templateId + "' has no BasePopup");
    }
    object->SetName(name);
    popup->SetPopupType(type);
    _instantiatedPopups[type] = Ref<BasePopup>(popup);
    return popup;
}

} // namespace stopgo::ui

#include "ui/factories/PopupsFactory.h"

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "ui/base/BasePopup.h"
#include "ui/factories/TemplateInstance.h"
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
    bool reported = _reported.contains(type);
    const std::string* templateId = nullptr;
    for (const auto& row : _staticDataService.UIStaticData().PopupsSettings.PopupsPrefabs) {
        if (row.PopupType == type) {
            templateId = &row.PopupPrefab;
            break;
        }
    }
    BasePopup* view = nullptr;
    if (!templateId) {
        if (!reported) {
            Log::Error("[PopupsFactory] cannot make the popup " + name + ": the UI static data has no row for it");
        }
        reported = true;
    } else {
        view = TemplateInstance::Make<BasePopup>("PopupsFactory", *templateId, &_uiRoot.PopupsRoot().GetTransform(),
                                                 &_resolver, name, reported);
    }
    if (reported) {
        _reported.insert(type);
    }
    if (!view) {
        return nullptr;
    }
    view->SetPopupType(type);
    _instantiatedPopups[type] = Ref<BasePopup>(view);
    return view;
}

} // namespace stopgo::ui

/*
 * Finds the template id of a popup type in the UI static data and leaves caching, creation and
 * error lines to OncePerTypeFactory.
 */
#include "ui/factories/PopupsFactory.h"

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "ui/base/BasePopup.h"
#include "platform/ui/RectTransform.h"
#include "ui/roots/UIRootView.h"

namespace stopgo::ui {

// The base calls SetPopupType on a newly made popup before it caches and returns it.
PopupsFactory::PopupsFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService,
                               UIRootView& uiRoot)
    : OncePerTypeFactory("PopupsFactory", "popup", resolver, &BasePopup::SetPopupType),
      _staticDataService(staticDataService), _uiRoot(uiRoot) {}

BasePopup* PopupsFactory::GetOrCreatePopup(types::EPopupType type) {
    const std::string* templateId = nullptr;
    // The first row of the type wins. Without a match templateId stays null, which the base
    // reports as a missing row.
    for (const auto& row : _staticDataService.UIStaticData().PopupsSettings.PopupsPrefabs) {
        if (row.PopupType == type) {
            templateId = &row.PopupPrefab;
            break;
        }
    }
    return GetOrCreate(type, templateId, _uiRoot.PopupsRoot().GetTransform());
}

} // namespace stopgo::ui

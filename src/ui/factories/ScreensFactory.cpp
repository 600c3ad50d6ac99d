/*
 * Finds the template id of a screen type in the UI static data and leaves caching, creation and
 * error lines to OncePerTypeFactory.
 */
#include "ui/factories/ScreensFactory.h"

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "ui/base/BaseScreen.h"
#include "platform/ui/RectTransform.h"
#include "ui/roots/UIRootView.h"

namespace stopgo::ui {

// The base calls SetScreenType on a newly made screen before it caches and returns it.
ScreensFactory::ScreensFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService,
                               UIRootView& uiRoot)
    : OncePerTypeFactory("ScreensFactory", "screen", resolver, &BaseScreen::SetScreenType),
      _staticDataService(staticDataService), _uiRoot(uiRoot) {}

BaseScreen* ScreensFactory::GetOrCreateScreen(types::EScreenType type) {
    const std::string* templateId = nullptr;
    // The first row of the type wins. Without a match templateId stays null, which the base
    // reports as a missing row.
    for (const auto& row : _staticDataService.UIStaticData().ScreensSettings.ScreensPrefabs) {
        if (row.ScreenType == type) {
            templateId = &row.ScreenPrefab;
            break;
        }
    }
    return GetOrCreate(type, templateId, _uiRoot.ScreensRoot().GetTransform());
}

} // namespace stopgo::ui

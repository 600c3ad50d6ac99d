#pragma once

#include "types/EPopupType.h"
#include "ui/factories/OncePerTypeFactory.h"

namespace stopgo::frame {
class IStaticDataService;
}

namespace stopgo::ui {

class BasePopup;
class UIRootView;

// Makes each popup once, from the template its type has in the UI static data, under the popups'
// root, then hands out the same object. The object is named after its type ("SettingsPopup").
class PopupsFactory : private OncePerTypeFactory<BasePopup, types::EPopupType> {
public:
    PopupsFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService,
                   UIRootView& uiRoot);

    // Null, with one error line per type, when the type has no row, its template is not registered
    // or the template has no BasePopup.
    BasePopup* GetOrCreatePopup(types::EPopupType type);

private:
    frame::IStaticDataService& _staticDataService;
    UIRootView& _uiRoot;
};

} // namespace stopgo::ui

#pragma once

#include "platform/scene/Object.h"
#include "types/EPopupType.h"

#include <map>
#include <set>

namespace stopgo::platform::di {
class Scope;
}
namespace stopgo::frame {
class IStaticDataService;
}

namespace stopgo::ui {

class BasePopup;
class UIRootView;

// Makes each popup once, from the template its type has in the UI static data, under the popups'
// root and through the container (its Construct methods run before its creation callbacks), then
// hands out the same object. The object is named after its type ("SettingsPopup").
class PopupsFactory {
public:
    PopupsFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService,
                  UIRootView& uiRoot);

    // Null, with one error line per type, when the type has no row, its template is not registered
    // or the template has no BasePopup.
    BasePopup* GetOrCreatePopup(types::EPopupType type);

private:
    platform::di::Scope& _resolver;
    frame::IStaticDataService& _staticDataService;
    UIRootView& _uiRoot;
    std::map<types::EPopupType, platform::Ref<BasePopup>> _instantiatedPopups;
    std::set<types::EPopupType> _reported;
};

} // namespace stopgo::ui

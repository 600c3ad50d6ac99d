#pragma once

#include "platform/scene/Object.h"
#include "types/EScreenType.h"

#include <map>
#include <set>

namespace stopgo::platform::di {
class Scope;
}
namespace stopgo::frame {
class IStaticDataService;
}

namespace stopgo::ui {

class BaseScreen;
class UIRootView;

// Makes each screen once, from the template its type has in the UI static data, under the screens'
// root and through the container (its Construct methods run before its creation callbacks), then
// hands out the same object. The object is named after its type ("LobbyScreen").
class ScreensFactory {
public:
    ScreensFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService,
                   UIRootView& uiRoot);

    // Null, with one error line per type, when the type has no row, its template is not registered
    // or the template has no BaseScreen.
    BaseScreen* GetOrCreateScreen(types::EScreenType type);

private:
    platform::di::Scope& _resolver;
    frame::IStaticDataService& _staticDataService;
    UIRootView& _uiRoot;
    std::map<types::EScreenType, platform::Ref<BaseScreen>> _instantiatedScreens;
    std::set<types::EScreenType> _reported;
};

} // namespace stopgo::ui

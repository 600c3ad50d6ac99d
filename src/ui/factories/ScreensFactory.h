#pragma once

#include "types/EScreenType.h"
#include "ui/factories/OncePerTypeFactory.h"

namespace stopgo::frame {
class IStaticDataService;
}

namespace stopgo::ui {

class BaseScreen;
class UIRootView;

// Makes each screen once, from the template its type has in the UI static data, under the screens'
// root, then hands out the same object. The object is named after its type ("LobbyScreen").
class ScreensFactory : private OncePerTypeFactory<BaseScreen, types::EScreenType> {
public:
    ScreensFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService,
                   UIRootView& uiRoot);

    // Null, with one error line per type, when the type has no row, its template is not registered
    // or the template has no BaseScreen.
    BaseScreen* GetOrCreateScreen(types::EScreenType type);

private:
    frame::IStaticDataService& _staticDataService;
    UIRootView& _uiRoot;
};

} // namespace stopgo::ui

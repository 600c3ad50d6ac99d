#pragma once

#include "platform/scene/Object.h"

namespace stopgo::platform::di {
class Scope;
}
namespace stopgo::frame {
class IStaticDataService;
}

namespace stopgo::ui {

class WaitingScreen;

// Makes the one waiting screen, at the top of the hierarchy and surviving scene loads.
class WaitingScreenFactory {
public:
    WaitingScreenFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService);

    // The held screen, made when none is held or it was destroyed; null when the template is missing.
    WaitingScreen* GetOrCreateScreen();

private:
    platform::di::Scope& _resolver;
    frame::IStaticDataService& _staticDataService;
    platform::Ref<WaitingScreen> _waitingScreen;
    bool _reported = false;
};

} // namespace stopgo::ui

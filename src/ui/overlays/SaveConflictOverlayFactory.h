#pragma once

#include "platform/scene/Object.h"

namespace stopgo::platform::di {
class Scope;
}
namespace stopgo::frame {
class IStaticDataService;
}

namespace stopgo::ui {

class SaveConflictOverlay;

// Makes the one save-conflict overlay, at the top of the hierarchy and surviving scene loads.
class SaveConflictOverlayFactory {
public:
    SaveConflictOverlayFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService);

    // The held overlay, made when none is held or it was destroyed; null when the template is missing.
    SaveConflictOverlay* GetOrCreateOverlay();

private:
    platform::di::Scope& _resolver;
    frame::IStaticDataService& _staticDataService;
    platform::Ref<SaveConflictOverlay> _overlay;
    bool _reported = false;
};

} // namespace stopgo::ui

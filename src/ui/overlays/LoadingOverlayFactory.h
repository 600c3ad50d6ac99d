#pragma once

#include "platform/scene/Object.h"

namespace stopgo::platform::di {
class Scope;
}
namespace stopgo::frame {
class IStaticDataService;
}

namespace stopgo::ui {

class LoadingOverlay;

// Makes the one loading overlay, at the top of the hierarchy and surviving scene loads. It loads the
// static data itself, since the overlay is up before the start-up sequence loads it.
class LoadingOverlayFactory {
public:
    LoadingOverlayFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService);

    // The held overlay, made when none is held or it was destroyed; null when the template is missing.
    LoadingOverlay* GetOrCreateOverlay();

private:
    platform::di::Scope& _resolver;
    frame::IStaticDataService& _staticDataService;
    platform::Ref<LoadingOverlay> _loadingOverlay;
    bool _reported = false;
};

} // namespace stopgo::ui

/*
 * Hands out a single loading overlay, building it from its template on the first request and
 * keeping a Ref to it for later ones. The static data is loaded before the template id is read
 * from it, and a new overlay is marked to outlive scene loads.
 */
#include "ui/overlays/LoadingOverlayFactory.h"

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "ui/factories/TemplateInstance.h"
#include "ui/overlays/LoadingOverlay.h"

namespace stopgo::ui {

LoadingOverlayFactory::LoadingOverlayFactory(platform::di::Scope& resolver,
                                             frame::IStaticDataService& staticDataService)
    : _resolver(resolver), _staticDataService(staticDataService) {}

LoadingOverlay* LoadingOverlayFactory::GetOrCreateOverlay() {
    if (auto* held = _loadingOverlay.Get()) {
        return held;
    }
    _staticDataService.Load();
    auto* overlay = TemplateInstance::Make<LoadingOverlay>(
        "LoadingOverlayFactory", _staticDataService.UIStaticData().LoadingOverlayPrefab, nullptr, &_resolver,
        "LoadingOverlay", _reported);
    if (overlay) {
        platform::SceneManager::DontDestroyOnLoad(overlay->GetGameObject());
    }
    // A failed make stores null here, so the next request tries again instead of returning a stale
    // object.
    _loadingOverlay = platform::Ref<LoadingOverlay>(overlay);
    return overlay;
}

} // namespace stopgo::ui

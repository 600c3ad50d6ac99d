/*
 * Returns the held save-conflict overlay, or makes one from its template when there is none or the
 * old one has been destroyed. Making it goes in a fixed order: load the static data, read the
 * template id, build the object, then keep it across scene loads.
 */
#include "ui/overlays/SaveConflictOverlayFactory.h"

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "ui/factories/TemplateInstance.h"
#include "ui/overlays/SaveConflictOverlay.h"

namespace stopgo::ui {

SaveConflictOverlayFactory::SaveConflictOverlayFactory(platform::di::Scope& resolver,
                                                       frame::IStaticDataService& staticDataService)
    : _resolver(resolver), _staticDataService(staticDataService) {}

SaveConflictOverlay* SaveConflictOverlayFactory::GetOrCreateOverlay() {
    if (auto* held = _overlay.Get()) {
        return held;
    }
    _staticDataService.Load();
    auto* overlay = TemplateInstance::Make<SaveConflictOverlay>(
        "SaveConflictOverlayFactory", _staticDataService.UIStaticData().SaveConflictOverlayPrefab, nullptr,
        &_resolver, "SaveConflictOverlay", _reported);
    if (overlay) {
        platform::SceneManager::DontDestroyOnLoad(overlay->GetGameObject());
    }
    // Stored even when null, so a failed attempt leaves nothing held and the next request starts
    // over.
    _overlay = platform::Ref<SaveConflictOverlay>(overlay);
    return overlay;
}

} // namespace stopgo::ui

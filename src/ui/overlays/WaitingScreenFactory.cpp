/*
 * Hands out a single waiting screen: the held one if there is one, otherwise a new one made from
 * the prefab that the UI static data names.
 */
#include "ui/overlays/WaitingScreenFactory.h"

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "ui/factories/TemplateInstance.h"
#include "ui/overlays/WaitingScreen.h"

namespace stopgo::ui {

WaitingScreenFactory::WaitingScreenFactory(platform::di::Scope& resolver,
                                           frame::IStaticDataService& staticDataService)
    : _resolver(resolver), _staticDataService(staticDataService) {}

WaitingScreen* WaitingScreenFactory::GetOrCreateScreen() {
    if (auto* held = _waitingScreen.Get()) {
        return held;
    }
    // Must come before UIStaticData is read on the next line.
    _staticDataService.Load();
    auto* screen = TemplateInstance::Make<WaitingScreen>(
        "WaitingScreenFactory", _staticDataService.UIStaticData().WaitingScreenPrefab, nullptr, &_resolver,
        "WaitingScreen", _reported);
    if (screen) {
        // Keeps the screen alive when another scene loads.
        platform::SceneManager::DontDestroyOnLoad(screen->GetGameObject());
    }
    // A failed make stores an empty handle, so the next call tries again.
    _waitingScreen = platform::Ref<WaitingScreen>(screen);
    return screen;
}

} // namespace stopgo::ui

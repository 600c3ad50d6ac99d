#include "app/GameInstall.h"

#include "frame/composition/GameComposition.h"
#include "integration/platformservices/GamesPlatformServices.h"

namespace stopgo::app {

namespace {
// What the layers above the frame bring to the composition.
frame::GameComposition::LayerHooks GameLayers() {
    frame::GameComposition::LayerHooks hooks;
    hooks.registerPlatformServices = [](platform::di::Scope& root) {
        integration::GamesPlatformServices::Register(root);
    };
    return hooks;
}
} // namespace

InstalledGame::InstalledGame(platform::Engine& engine)
    : _composition(std::make_unique<frame::GameComposition>(GameLayers())) {
    _composition->Install(engine);
}

InstalledGame::~InstalledGame() = default;

bool InstalledGame::IsStartupFinished() const { return _composition->IsStartupFinished(); }

std::int64_t InstalledGame::StartupFinishedFrame() const { return _composition->StartupFinishedFrame(); }

int InstalledGame::CurrentLevel() const { return _composition->CurrentLevel(); }

int InstalledGame::Coins() const { return _composition->Coins(); }

} // namespace stopgo::app

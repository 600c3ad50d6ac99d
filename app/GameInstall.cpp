#include "app/GameInstall.h"

#include "frame/composition/GameComposition.h"

namespace stopgo::app {

InstalledGame::InstalledGame(platform::Engine& engine)
    : _composition(std::make_unique<frame::GameComposition>()) {
    _composition->Install(engine);
}

InstalledGame::~InstalledGame() = default;

bool InstalledGame::IsStartupFinished() const { return _composition->IsStartupFinished(); }

std::int64_t InstalledGame::StartupFinishedFrame() const { return _composition->StartupFinishedFrame(); }

} // namespace stopgo::app

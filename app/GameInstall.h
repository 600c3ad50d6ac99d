#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace stopgo::platform {
class Engine;
}
namespace stopgo::frame {
class GameComposition;
}

namespace stopgo::app {

// The game composed into a fresh engine: scenes, services, the first scene load. The runner makes one
// after the backend and the engine exist and before the first frame, and drops it before the engine.
class InstalledGame {
public:
    explicit InstalledGame(platform::Engine& engine);
    ~InstalledGame();
    InstalledGame(const InstalledGame&) = delete;
    InstalledGame& operator=(const InstalledGame&) = delete;

    // Whether start-up has reached the lobby (the loading overlay has hidden), and on which frame.
    bool IsStartupFinished() const;
    std::int64_t StartupFinishedFrame() const;
    // What an unfinished start-up waits for ("save synchronisation", ...).
    std::string StartupWait() const;
    // The player's current normal level and coin balance (0 before a record is installed).
    int CurrentLevel() const;
    int Coins() const;

private:
    std::unique_ptr<frame::GameComposition> _composition;
};

} // namespace stopgo::app

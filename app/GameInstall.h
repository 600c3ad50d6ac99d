#pragma once

namespace stopgo::platform {
class Engine;
}

namespace stopgo::app {

// Composes the game into a fresh engine: scenes, services, the first scene load. The runner calls it
// once, after the backend and the engine exist and before the first frame.
void InstallGame(platform::Engine& engine);

} // namespace stopgo::app

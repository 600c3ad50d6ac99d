#pragma once

namespace stopgo::frame {

class IDebugOptionsGameService;

// The debug options' class-level reference to the game scene's debug service: the game entry point
// sets it when the scene starts and clears it when its scene goes, so it never dangles.
class DebugOptionsRuntimeData {
public:
    static IDebugOptionsGameService* GameService();
    static void SetGameService(IDebugOptionsGameService* service);
};

} // namespace stopgo::frame

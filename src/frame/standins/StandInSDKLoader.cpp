/*
 * Completes the remote-configuration fetch one frame after Load, through a static routine that
 * uses only class-level fetch state.
 */
#include "frame/standins/StandInSDKLoader.h"

#include "frame/remoteconfig/RemoteConfigFetchState.h"

namespace stopgo::frame {

void StandInSDKLoader::Load() {
    _routines.Start(CompleteFetchNextFrame());
}

platform::Routine StandInSDKLoader::CompleteFetchNextFrame() {
    co_await platform::NextFrame{};
    RemoteConfigFetchState::CompleteFetch();
}

} // namespace stopgo::frame

#pragma once

#include "frame/services/ISDKLoader.h"
#include "platform/routine/RoutineRunner.h"

namespace stopgo::frame {

// Starts no SDKs; its remote-configuration fetch completes on the frame after Load, as a stand-in
// never answers inside the call that asked.
class StandInSDKLoader final : public ISDKLoader {
public:
    void Load() override;

private:
    static platform::Routine CompleteFetchNextFrame();

    platform::RoutineRunner _routines{"SDKLoader"};
};

} // namespace stopgo::frame

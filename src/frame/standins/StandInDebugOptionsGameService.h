/*
 * A debug-options service that overrides nothing and keeps no state.
 */
#pragma once

#include "frame/services/IDebugOptionsGameService.h"

namespace stopgo::frame {

class StandInDebugOptionsGameService final : public IDebugOptionsGameService {};

} // namespace stopgo::frame

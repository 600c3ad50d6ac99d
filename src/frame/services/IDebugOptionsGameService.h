#pragma once

namespace stopgo::frame {

// The game scene's service behind the debug options panel; the start-up only hands it over.
class IDebugOptionsGameService {
public:
    virtual ~IDebugOptionsGameService() = default;
};

} // namespace stopgo::frame

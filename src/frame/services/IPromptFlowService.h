#pragma once

namespace stopgo::frame {

// The lobby's prompt flow: a series of offers shown one after the other when the lobby is reached.
class IPromptFlowService {
public:
    virtual ~IPromptFlowService() = default;
    // Starts a series; false while one runs or when nothing is to be offered.
    virtual bool TryStart() = 0;
    virtual bool IsRunning() const = 0;
};

} // namespace stopgo::frame

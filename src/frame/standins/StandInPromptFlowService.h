#pragma once

#include "frame/services/IPromptFlowService.h"

namespace stopgo::frame {

// A flow without prompts: nothing is ever offered, so no series starts.
class StandInPromptFlowService final : public IPromptFlowService {
public:
    bool TryStart() override {
        ++_tryStartCount;
        return false;
    }
    bool IsRunning() const override { return false; }
    int TryStartCount() const { return _tryStartCount; }

private:
    int _tryStartCount = 0;
};

} // namespace stopgo::frame

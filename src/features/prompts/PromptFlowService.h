#pragma once

#include "frame/services/IPromptFlowService.h"

#include <deque>
#include <memory>
#include <vector>

namespace stopgo::features {

class IOfferPopups;
class IPrompt;

// The series of offers shown one after the other when the lobby is reached: each prompt whose
// condition holds when the series starts, by Order; a prompt the player took ends the series.
class PromptFlowService final : public frame::IPromptFlowService {
public:
    explicit PromptFlowService(IOfferPopups& offerPopups);
    ~PromptFlowService() override;

    bool TryStart() override;
    bool IsRunning() const override { return _isRunning; }

    void AddPrompt(std::unique_ptr<IPrompt> prompt);

private:
    void ShowNextPrompt();

    std::vector<std::unique_ptr<IPrompt>> _prompts;
    std::deque<IPrompt*> _promptQueue;
    bool _isRunning = false;
    // Changes with every series, so a late close action of an earlier one changes nothing.
    unsigned _series = 0;
};

} // namespace stopgo::features

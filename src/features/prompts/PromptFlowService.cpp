/*
 * Runs the due prompts one at a time. TryStart collects and sorts them into a queue of plain
 * pointers to prompts owned by _prompts; ShowNextPrompt takes the first and passes it a close
 * callback that calls ShowNextPrompt again, until the queue is empty.
 */
#include "features/prompts/PromptFlowService.h"

#include "features/prompts/BonusLevelPrompt.h"
#include "features/prompts/ChallengeLevelPrompt.h"
#include "features/prompts/IPrompt.h"

#include <algorithm>
#include <memory>

namespace stopgo::features {

// The order of adding does not decide the order of showing, because TryStart sorts by Order.
PromptFlowService::PromptFlowService(IOfferPopups& offerPopups) {
    AddPrompt(std::make_unique<ChallengeLevelPrompt>(offerPopups));
    AddPrompt(std::make_unique<BonusLevelPrompt>(offerPopups));
}

// Defined here because IPrompt is only forward-declared in the header, and deleting the owned
// prompts needs the full type.
PromptFlowService::~PromptFlowService() = default;

void PromptFlowService::AddPrompt(std::unique_ptr<IPrompt> prompt) {
    if (prompt) {
        _prompts.push_back(std::move(prompt));
    }
}

bool PromptFlowService::TryStart() {
    if (_isRunning) {
        return false;
    }
    _promptQueue.clear();
    std::vector<IPrompt*> due;
    for (const auto& prompt : _prompts) {
        if (prompt->ShouldShow()) {
            due.push_back(prompt.get());
        }
    }
    // Daily rewards (0), bonus (20) and challenge (30) come out in that order; prompts of equal
    // order keep the order they were added in.
    std::stable_sort(due.begin(), due.end(), [](const IPrompt* a, const IPrompt* b) { return a->Order() < b->Order(); });
    _promptQueue.assign(due.begin(), due.end());
    if (_promptQueue.empty()) {
        return false;
    }
    // Set before the first Show, because a prompt may close inside it, as an offer whose popup
    // cannot open does. The whole series can then be over when this returns true.
    _isRunning = true;
    ++_series;
    ShowNextPrompt();
    return true;
}

void PromptFlowService::ShowNextPrompt() {
    if (_promptQueue.empty()) {
        _isRunning = false;
        return;
    }
    IPrompt* prompt = _promptQueue.front();
    // Removed before Show: a prompt that closes at once calls back into this method, which must
    // find the next prompt at the front.
    _promptQueue.pop_front();
    // Runs once however often the prompt calls it: a second call would skip the next prompt.
    auto closed = std::make_shared<bool>(false);
    const unsigned series = _series;
    auto onClose = [this, prompt, closed, series] {
        if (*closed || series != _series) {
            return;
        }
        *closed = true;
        // Emptying the queue is enough to end the series, as the call below then finds nothing and
        // clears _isRunning.
        if (prompt->InterruptQueue()) {
            _promptQueue.clear();
        }
        ShowNextPrompt();
    };
    prompt->Show(onClose);
}

} // namespace stopgo::features

#pragma once

#include <functional>

namespace stopgo::features {

// One offer of the lobby's prompt series.
class IPrompt {
public:
    virtual ~IPrompt() = default;
    // Position in the series; lower comes first.
    virtual int Order() const = 0;
    // Read once the prompt has closed: true ends the series (the player took the offer).
    virtual bool InterruptQueue() const = 0;
    // Whether the prompt is offered now; asked once, when the series starts.
    virtual bool ShouldShow() const = 0;
    // Shows the prompt; onClose runs once when it is done.
    virtual void Show(std::function<void()> onClose) = 0;
};

} // namespace stopgo::features

#pragma once

#include <functional>

namespace stopgo::frame {

// Keeps the saved record: the start-up synchronises it (local and cloud copies) before anything
// else reads it.
class ISaveLoadCoordinator {
public:
    virtual ~ISaveLoadCoordinator() = default;
    // Installs the synchronised record, then calls onSynchronized (at once or on a later frame).
    virtual void Synchronize(std::function<void()> onSynchronized) = 0;
};

} // namespace stopgo::frame

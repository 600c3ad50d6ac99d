#pragma once

namespace stopgo::integration {

// One SDK's start: Load runs up to the point where it hands work to its SDK and returns; what
// follows arrives on later frames and nobody waits for it.
class ILoadingOperation {
public:
    virtual ~ILoadingOperation() = default;
    virtual void Load() = 0;
};

} // namespace stopgo::integration

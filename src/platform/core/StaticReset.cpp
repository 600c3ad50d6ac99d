#include "platform/core/StaticReset.h"

#include <vector>

namespace stopgo::platform {

namespace {
std::vector<std::function<void()>>& Resets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}
} // namespace

void StaticReset::Register(std::function<void()> fn) { Resets().push_back(std::move(fn)); }

void StaticReset::ResetAll() {
    // Index loop: a reset may touch state whose first use registers another reset.
    auto& resets = Resets();
    for (std::size_t i = 0; i < resets.size(); ++i) {
        resets[i]();
    }
}

} // namespace stopgo::platform

#include "gameplay/player/RandomTimeOffsetOnEnter.h"

#include "platform/animation/Animator.h"
#include "platform/core/StaticReset.h"

#include <cstdint>

namespace stopgo::gameplay {

namespace {
// A cosmetic stream of its own: how far a loop jumps must not move the gameplay draws (levels,
// rewards), and it restarts with every reset so recorded runs still replay the same.
std::uint64_t& State() {
    static std::uint64_t state = 0;
    static platform::StaticResetHook reset{[] { State() = 0; }};
    return state;
}

// splitmix64: uniform in [0, 1).
float NextUnit() {
    std::uint64_t z = (State() += 0x9e3779b97f4a7c15ull);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    return static_cast<float>(z >> 40) / static_cast<float>(1ull << 24);
}
} // namespace

void RandomTimeOffsetOnEnter::OnStateEnter(platform::Animator& animator, const platform::AnimatorStateInfo&,
                                           int) {
    animator.Update(_minOffset + (_maxOffset - _minOffset) * NextUnit());
}

} // namespace stopgo::gameplay

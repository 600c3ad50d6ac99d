#include "gameplay/finish/LevelManager.h"

#include "platform/core/StaticReset.h"

namespace stopgo::gameplay {

toolkit::SignalsFramework::Signal<> LevelManager::LaunchFireworkEffect;
toolkit::SignalsFramework::Signal<> LevelManager::LaunchCompleteEffect;

namespace {
[[maybe_unused]] platform::StaticResetHook reset{[] {
    LevelManager::LaunchFireworkEffect.Clear();
    LevelManager::LaunchCompleteEffect.Clear();
}};
} // namespace

} // namespace stopgo::gameplay

/*
 * Keeps one process-wide copy of the game and monetisation settings. Awake copies a manager's
 * values into it and the static getters hand out pointers into that copy, null before the first
 * Awake.
 */
#include "frame/staticdata/SettingsManager.h"

#include "platform/core/StaticReset.h"

#include <optional>

namespace stopgo::frame {

namespace {
struct Published {
    std::optional<frame::GameSettings> gameSettings;
    std::optional<frame::MonetizationSettings> monetizationSettings;
};

Published& GetPublished() {
    static Published published;
    // The hook is registered on first use; its reset empties both optionals, so pointers taken
    // earlier must not be kept across it.
    static platform::StaticResetHook reset{[] { GetPublished() = Published{}; }};
    return published;
}
} // namespace

const frame::GameSettings* SettingsManager::GameSettings() {
    auto& published = GetPublished();
    return published.gameSettings ? &*published.gameSettings : nullptr;
}

const frame::MonetizationSettings* SettingsManager::MonetizationSettings() {
    auto& published = GetPublished();
    return published.monetizationSettings ? &*published.monetizationSettings : nullptr;
}

bool SettingsManager::IsReady() {
    // Awake fills both values together, so testing one answers for both.
    return GetPublished().gameSettings.has_value();
}

void SettingsManager::Awake() {
    auto& published = GetPublished();
    published.gameSettings = _gameSettings;
    published.monetizationSettings = _monetizationSettings;
}

} // namespace stopgo::frame

#pragma once

#include "frame/staticdata/GameSettings.h"
#include "frame/staticdata/MonetizationSettings.h"
#include "platform/scene/Component.h"

namespace stopgo::frame {

// Publishes the scene's game and monetisation settings as class-level values when its object is
// created, for the few readers that take them without the static-data service (god mode's zoom, the
// destroy effect, the complete screens). The values are copies, so they outlive the scene; a later
// scene's manager publishes its own.
class SettingsManager final : public platform::Component {
public:
    SettingsManager(const frame::GameSettings& gameSettings,
                    const frame::MonetizationSettings& monetizationSettings)
        : _gameSettings(gameSettings), _monetizationSettings(monetizationSettings) {}

    // Null until a manager has been created.
    static const frame::GameSettings* GameSettings();
    static const frame::MonetizationSettings* MonetizationSettings();
    static bool IsReady();

protected:
    void Awake() override;

private:
    frame::GameSettings _gameSettings;
    frame::MonetizationSettings _monetizationSettings;
};

} // namespace stopgo::frame

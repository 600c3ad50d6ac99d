/*
 * Groups the tuning records into one value that is compared and visited as a whole. Fields hands
 * each record to the visitor under its member name, and a visitor that descends into a record
 * reaches that record's own Fields.
 */
#pragma once

#include "frame/staticdata/CameraParameters.h"
#include "frame/staticdata/CompleteEffectParameters.h"
#include "frame/staticdata/EconomySettings.h"
#include "frame/staticdata/EndlessCoreParameters.h"
#include "frame/staticdata/FailEffectParameters.h"
#include "frame/staticdata/GodModeParameters.h"
#include "frame/staticdata/LevelFinishParameters.h"
#include "frame/staticdata/PlayerParameters.h"

namespace stopgo::frame {

// The game's tuning records.
struct GameSettings {
    // The frame:: qualifier is needed because the member takes its type's name, which hides the
    // type inside this struct.
    frame::PlayerParameters PlayerParameters;
    frame::GodModeParameters GodModeParameters;
    frame::FailEffectParameters FailEffectParameters;
    frame::CompleteEffectParameters CompleteEffectParameters;
    frame::CameraParameters CameraParameters;
    frame::EndlessCoreParameters EndlessCoreParameters;
    frame::EconomySettings EconomySettings;
    frame::LevelFinishParameters LevelFinishParameters;

    bool operator==(const GameSettings&) const = default;

    // A new record must be added here as well, or visitors miss it while the defaulted comparison
    // already covers it.
    template <class V> void Fields(V& v) {
        v("PlayerParameters", PlayerParameters);
        v("GodModeParameters", GodModeParameters);
        v("FailEffectParameters", FailEffectParameters);
        v("CompleteEffectParameters", CompleteEffectParameters);
        v("CameraParameters", CameraParameters);
        v("EndlessCoreParameters", EndlessCoreParameters);
        v("EconomySettings", EconomySettings);
        v("LevelFinishParameters", LevelFinishParameters);
    }
};

} // namespace stopgo::frame

#pragma once

#include "frame/staticdata/AttractionParameters.h"
#include "frame/staticdata/FinishCameraParameters.h"
#include "frame/staticdata/FinishLineParameters.h"
#include "frame/staticdata/FireworkParameters.h"
#include "frame/staticdata/SuitcaseParameters.h"
#include "types/Color.h"
#include "types/Difficulty.h"
#include "types/LevelType.h"

namespace stopgo::frame {

// One entry of the level table: which file, how hard, its colours and its finish set-up.
struct LevelConfig {
    int Id = 1; // 1-based position of the level's file in its folder's name order
    types::LevelType Type = types::LevelType::Normal;
    types::Difficulty difficulty = types::Difficulty::normal;
    types::Color GroundColor;
    types::Color IsolineColor;
    frame::FireworkParameters FireworkParameters;
    frame::AttractionParameters AttractionParameters;
    frame::SuitcaseParameters SuitcaseParameters;
    frame::FinishLineParameters FinishLineParameters;
    FinishCameraParameters finishCameraParameters;

    bool operator==(const LevelConfig&) const = default;

    template <class V> void Fields(V& v) {
        v("Id", Id);
        v("Type", Type);
        v("difficulty", difficulty);
        v("GroundColor", GroundColor);
        v("IsolineColor", IsolineColor);
        v("FireworkParameters", FireworkParameters);
        v("AttractionParameters", AttractionParameters);
        v("SuitcaseParameters", SuitcaseParameters);
        v("FinishLineParameters", FinishLineParameters);
        v("finishCameraParameters", finishCameraParameters);
    }
};

} // namespace stopgo::frame

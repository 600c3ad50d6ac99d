#pragma once

#include "gameplay/actors/TrainParams.h"
#include "gameplay/actors/TriggeredActor.h"

namespace stopgo::gameplay {

// A train that rushes along its forward once the character passes its trigger; its parameter text
// is TrainParams.
class Train : public TriggeredActor<TrainParams> {
public:
    void Interract() override {}
};

} // namespace stopgo::gameplay

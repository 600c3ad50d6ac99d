#pragma once

#include "gameplay/actors/MovingActorParams.h"
#include "gameplay/actors/TriggeredActor.h"

namespace stopgo::gameplay {

// A figure that walks a path with pauses; its parameter text is MovingActorParams. The trigger is
// placed and switched by the text.
class MovingActor : public TriggeredActor<MovingActorParams> {
public:
    using PointData = MovingActorParams::PointData;

    void Interract() override {}
};

} // namespace stopgo::gameplay

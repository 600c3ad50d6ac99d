#pragma once

#include "gameplay/flow/IGameState.h"

namespace stopgo::gameplay {

// The character has reached the attraction: its effect plays and the suitcase opens; the end of
// that sequence asks for Complete.
class AttractionGameState final : public IGameState {
public:
    void Enter() override;
};

} // namespace stopgo::gameplay

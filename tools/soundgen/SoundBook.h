#pragma once

#include "Synth.h"

#include <string>
#include <vector>

namespace stopgo::tools {

// One packaged sound: the clip name (sounds/<name>.wav) and how it is made.
struct SoundRecipe {
    std::string name;
    float peak = 0.8f; // loudest sample after normalising, so sounds sit at sensible levels
    Synth (*build)() = nullptr;
};

// Every sound the game ships, in the order they are written.
std::vector<SoundRecipe> SoundBook();

} // namespace stopgo::tools

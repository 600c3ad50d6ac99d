#pragma once

#include "platform/render/Material.h"

#include <memory>
#include <string_view>

namespace stopgo::gameplay {

// The shared materials of the level templates, one per named colour, made on first use, so every
// tree of a level draws with the same material.
class LevelPalette {
public:
    // The material of a palette colour; an unknown name gets a magenta material (and an error line),
    // which stands out on screen.
    static std::shared_ptr<platform::Material> Get(std::string_view name);
};

} // namespace stopgo::gameplay

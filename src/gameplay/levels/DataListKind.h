#pragma once

namespace stopgo::gameplay {

// Which records of a level file index a template list.
enum class DataListKind {
    None,          // an asset whose name matches no kind
    Obstacles,     // obstacles
    Objects,       // decorations
    PickUp,        // coin pick-ups
    Interactables, // level actors
};

} // namespace stopgo::gameplay

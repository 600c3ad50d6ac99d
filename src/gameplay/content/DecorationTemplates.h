#pragma once

namespace stopgo::gameplay {

// The scenery beside the road: drawn only, no behaviour and no colliders.
class DecorationTemplates {
public:
    static void RegisterAll();
};

} // namespace stopgo::gameplay

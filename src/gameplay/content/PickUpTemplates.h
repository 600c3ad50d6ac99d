#pragma once

namespace stopgo::gameplay {

// The coins on the road: a spinning model and the trigger the character touches.
class PickUpTemplates {
public:
    static void RegisterAll();
};

} // namespace stopgo::gameplay

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Object.h"

#include <vector>

namespace stopgo::gameplay {

// Owns the running level's instantiated objects and clears them before the next level is built.
class BaseLevel final : public platform::Component {
public:
    void AddObject(platform::GameObject& object) { _objects.emplace_back(&object); }
    const std::vector<platform::Ref<platform::GameObject>>& Objects() const { return _objects; }

    // Destroys every object (at the end of the frame, as every destroy), then empties the list and
    // the obstacle, pick-up and actor registries.
    void ClearObjects();

private:
    std::vector<platform::Ref<platform::GameObject>> _objects;
};

} // namespace stopgo::gameplay

#pragma once

#include <vector>

namespace stopgo::platform {

class GameObject;
class ILayoutController;
class ILayoutElement;

// The layout pass over one UI tree: element inputs bottom-up, then controllers top-down, widths
// before heights. Runs every UI frame; its lists keep their storage between runs.
class LayoutRebuilder {
public:
    static void Run(GameObject& root);

private:
    static void Collect(GameObject& object);
};

} // namespace stopgo::platform

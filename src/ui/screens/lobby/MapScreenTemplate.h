#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The map screen's template: a big "NEXT" button near the bottom ("MoveNextButton"), hidden until
// the map shows it.
class MapScreenTemplate {
public:
    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui

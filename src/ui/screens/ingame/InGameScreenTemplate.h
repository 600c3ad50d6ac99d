#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The HUD's template: under the top edge, the progress bar between the current level's badge and
// the next one's (or the challenge title over its bar), the countdown pill and the level's coins
// below it, the hard and very hard level fanfares, and the layer the coin texts rise in. The HUD
// never takes a touch: every touch goes to the run.
class InGameScreenTemplate {
public:
    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui

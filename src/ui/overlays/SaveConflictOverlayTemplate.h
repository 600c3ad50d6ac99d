#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The save-conflict overlay's template: its own canvas over everything but the waiting screen, a
// dimmed backdrop that takes every touch, and a window with the cloud and device cards side by
// side ("SaveConflictOverlay/CloudSave", ".../LocalSave") and the use button (".../UseButton").
class SaveConflictOverlayTemplate {
public:
    static constexpr int kSortingOrder = 600;

    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui

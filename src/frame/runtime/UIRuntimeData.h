#pragma once

namespace stopgo::frame {

// The class-level input gate: true exactly while the in-game screen is current. UIService writes
// it on every screen change; the touch input and the ads service read it. Kept across scene loads.
class UIRuntimeData {
public:
    static bool GameUIEnabled();
    static void SetGameUIEnabled(bool enabled);
};

} // namespace stopgo::frame

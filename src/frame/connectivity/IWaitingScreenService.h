#pragma once

namespace stopgo::frame {

// The full-screen cover shown while the network is unreachable. The UI layer provides it; the
// internet checking service only says when.
class IWaitingScreenService {
public:
    virtual ~IWaitingScreenService() = default;
    // Covers the game, stops game time and counts a held finger as lifted.
    virtual void ShowScreen() = 0;
    // Uncovers the game and restarts game time; nothing at all when the screen was never shown.
    virtual void HideScreen() = 0;
};

} // namespace stopgo::frame

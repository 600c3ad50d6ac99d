#pragma once

#include "frame/services/IUIService.h"

#include <map>
#include <vector>

namespace stopgo::frame {

// Keeps the current screen and raises the screen and popup events as the real service does, without
// any screen objects. Popups stay open until ClosePopup.
class StandInUIService final : public IUIService {
public:
    void ShowScreen(types::EScreenType type) override;
    void ShowPopup(types::EPopupType type, std::function<void()> onClose) override;
    types::EScreenType CurrentScreenType() const override { return _currentScreenType; }

    platform::CallbackList<types::EScreenType>& OnScreenShowed() override { return _onScreenShowed; }
    platform::CallbackList<types::EScreenType>& OnScreenClosed() override { return _onScreenClosed; }
    platform::CallbackList<types::EPopupType>& OnPopupShowed() override { return _onPopupShowed; }

    // Closes a popup as its own Hide would: each close action given since it opened runs once.
    void ClosePopup(types::EPopupType type);

private:
    platform::CallbackList<types::EScreenType> _onScreenShowed;
    platform::CallbackList<types::EScreenType> _onScreenClosed;
    platform::CallbackList<types::EPopupType> _onPopupShowed;
    types::EScreenType _currentScreenType = types::EScreenType::Unknown;
    bool _hasScreen = false;
    std::map<types::EPopupType, std::vector<std::function<void()>>> _onClose;
};

} // namespace stopgo::frame

#include "frame/standins/StandInUIService.h"

#include "frame/runtime/UIRuntimeData.h"

#include <utility>

namespace stopgo::frame {

void StandInUIService::ShowScreen(types::EScreenType type) {
    const bool hadScreen = _hasScreen;
    const types::EScreenType oldType = _currentScreenType;
    _currentScreenType = type;
    UIRuntimeData::SetGameUIEnabled(type == types::EScreenType::InGameScreen);
    _hasScreen = true;
    // No early return for the current type: it is "hidden and shown again" with both events.
    if (hadScreen) {
        _onScreenClosed.Invoke(oldType);
    }
    _onScreenShowed.Invoke(type);
}

void StandInUIService::ShowPopup(types::EPopupType type, std::function<void()> onClose) {
    if (onClose) {
        _onClose[type].push_back(std::move(onClose));
    }
    _onPopupShowed.Invoke(type);
}

void StandInUIService::ClosePopup(types::EPopupType type) {
    // Taken first, so a close action that reopens the popup adds one that this close does not run.
    auto it = _onClose.find(type);
    if (it == _onClose.end()) {
        return;
    }
    auto actions = std::move(it->second);
    _onClose.erase(it);
    for (auto& action : actions) {
        action();
    }
}

} // namespace stopgo::frame

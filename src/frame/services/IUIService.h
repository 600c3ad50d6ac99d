#pragma once

#include "platform/rx/CallbackList.h"
#include "types/EPopupType.h"
#include "types/EScreenType.h"

#include <functional>

namespace stopgo::frame {

// The one entry through which the game changes what the player sees: one current screen, popups
// over it. Every ShowScreen sets UIRuntimeData::GameUIEnabled to (type is the in-game screen).
class IUIService {
public:
    virtual ~IUIService() = default;

    // Makes that screen current: raises OnScreenClosed (the replaced type, unless this is the first
    // screen) and then OnScreenShowed, also when the type was already current.
    virtual void ShowScreen(types::EScreenType type) = 0;
    // Opens the popup over everything open; onClose (may be empty) runs once when it closes.
    virtual void ShowPopup(types::EPopupType type, std::function<void()> onClose) = 0;
    // The type last passed to ShowScreen; Unknown before the first.
    virtual types::EScreenType CurrentScreenType() const = 0;

    virtual platform::CallbackList<types::EScreenType>& OnScreenShowed() = 0;
    virtual platform::CallbackList<types::EScreenType>& OnScreenClosed() = 0;
    virtual platform::CallbackList<types::EPopupType>& OnPopupShowed() = 0;
};

} // namespace stopgo::frame

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "types/EPopupType.h"

#include <functional>
#include <vector>

namespace stopgo::platform {
class CanvasGroup;
}

namespace stopgo::ui {

// The base of every popup: fades its canvas group in on Show and out on Hide; when the fade-out
// ends the popup deactivates and runs, once, every close action given since it was last closed.
// Popups close themselves through Hide. Fades count scaled time with the tweens' default ease.
class BasePopup : public platform::Component {
public:
    static constexpr float kDefaultFadeSeconds = 2.f;

    types::EPopupType PopupType() const { return _popupType; }
    bool IsVisible() const { return _isVisible; }

    // Overrides call the base first and then fill the popup.
    virtual void Show();
    virtual void Hide();
    virtual void DoFadeIn();
    virtual void DoFadeOut();

    // Runs once, at the end of the next close (an empty action is ignored).
    void AddOnClose(std::function<void()> onClose);
    // Draws above every popup opened before it.
    void SetAsLastSibling();

    // Template settings.
    void SetCanvasGroup(platform::CanvasGroup& group);
    void SetFadeDurations(float fadeIn, float fadeOut);
    float FadeInDuration() const { return _fadeInDuration; }
    float FadeOutDuration() const { return _fadeOutDuration; }

    // The factory's, once, right after the popup is built.
    void SetPopupType(types::EPopupType type) { _popupType = type; }

protected:
    void OnFadeOutComplete();
    void OnDestroy() override;

private:
    void SetAlpha(float alpha);

    float _fadeInDuration = kDefaultFadeSeconds;
    float _fadeOutDuration = kDefaultFadeSeconds;
    platform::Ref<platform::CanvasGroup> _cg;
    std::vector<std::function<void()>> _onClose;
    types::EPopupType _popupType = types::EPopupType::Unknown;
    bool _isVisible = false;
    platform::Tween _fadeIn;
    platform::Tween _fadeOut;
};

} // namespace stopgo::ui

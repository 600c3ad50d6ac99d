#pragma once

#include "platform/device/ScreenRect.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class RectTransform;
}
namespace stopgo::frame {
class IAdsService;
}

namespace stopgo::ui {

class UIRootView;

// Keeps a bottom-anchored rect clear of the banner and the screen's unsafe bottom edge: lifts it
// (position) and/or stretches it (height) by the bottom safe-area inset plus the banner's height,
// both in canvas units. The banner's height is always reserved, loaded or not. Re-lays out when the
// banner state changes, on every banner load and whenever the safe area changes.
class BottomInsetLayoutAdjuster final : public platform::Component {
public:
    struct Settings {
        platform::RectTransform* target = nullptr;
        bool adjustHeight = false;
        float baseHeight = 0.f;
        bool adjustPosition = false;
        float basePosition = 0.f;
    };

    explicit BottomInsetLayoutAdjuster(const Settings& settings);

    void Construct(UIRootView& uiRootView, frame::IAdsService& adsService);
    void InjectDependencies(platform::di::Scope& scope) override;

    // The inset in canvas units the last layout used.
    float Inset() const { return _inset; }
    void Layout();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Update() override;

private:
    platform::Ref<platform::RectTransform> _target;
    bool _adjustHeight;
    float _baseHeight;
    bool _adjustPosition;
    float _basePosition;
    UIRootView* _uiRootView = nullptr;
    frame::IAdsService* _adsService = nullptr;
    platform::Subscription _bannerStateSub;
    platform::Subscription _bannerLoadedSub;
    platform::ScreenRect _lastSafeArea;
    float _inset = 0.f;
};

} // namespace stopgo::ui

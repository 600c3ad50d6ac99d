#pragma once

#include "platform/sdk/ads/AdFormat.h"
#include "platform/sdk/ads/AdViewCallbacks.h"
#include "platform/sdk/ads/FullscreenAdCallbacks.h"

#include <glm/vec4.hpp>

#include <functional>
#include <string>
#include <string_view>

namespace stopgo::platform {

// The ad-mediation SDK as the game drives it. Every answer comes through a callback on the main
// thread and on a later frame, never inside the call. Unit ids name the publisher's ad units; the
// SDK never writes them anywhere.
class IAdMediationSdk {
public:
    virtual ~IAdMediationSdk() = default;

    // Called once, after Initialize, when the SDK is ready to load ads.
    virtual void SetSdkInitializedCallback(std::function<void()> callback) = 0;
    virtual void SetSdkKey(std::string_view key) = 0;
    virtual void SetVerboseLogging(bool on) = 0;
    virtual void Initialize() = 0;
    virtual bool IsInitialized() const = 0;
    virtual void SetUserId(std::string_view userId) = 0;
    virtual void SetHasUserConsent(bool hasConsent) = 0;

    // Interstitial and rewarded units.
    virtual void SetFullscreenCallbacks(AdFormat format, FullscreenAdCallbacks callbacks) = 0;
    virtual void LoadAd(AdFormat format, std::string_view unitId) = 0;
    virtual bool IsAdReady(AdFormat format, std::string_view unitId) const = 0;
    virtual void ShowAd(AdFormat format, std::string_view unitId, std::string_view placement) = 0;
    // Rides along with the unit's next load (header-bidding results).
    virtual void SetLocalExtraParameter(AdFormat format, std::string_view unitId, std::string_view key,
                                        std::string value) = 0;

    // Banner (bottom centre) and medium-rectangle (centred) units.
    virtual void SetAdViewCallbacks(AdFormat format, AdViewCallbacks callbacks) = 0;
    virtual void CreateAdView(AdFormat format, std::string_view unitId) = 0;
    virtual void ShowAdView(AdFormat format, std::string_view unitId) = 0;
    virtual void HideAdView(AdFormat format, std::string_view unitId) = 0;
    virtual void SetAdViewExtraParameter(AdFormat format, std::string_view unitId, std::string_view key,
                                         std::string value) = 0;
    virtual void SetAdViewLocalExtraParameter(AdFormat format, std::string_view unitId, std::string_view key,
                                              std::string value) = 0;
    virtual void SetAdViewPlacement(AdFormat format, std::string_view unitId, std::string_view placement) = 0;
    virtual void SetAdViewBackgroundColor(AdFormat format, std::string_view unitId, glm::vec4 color) = 0;

    // The adaptive banner's height for the full screen width, in density-independent points.
    virtual float AdaptiveBannerHeightDp() const = 0;
};

} // namespace stopgo::platform

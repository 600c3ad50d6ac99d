#pragma once

#include "platform/sdk/ads/IAdMediationSdk.h"

#include <filesystem>
#include <optional>
#include <string>

namespace stopgo::platform {

// The local ad network: loads answer after the "ads" developer settings' delay (see AdsSettings),
// fill or fail with a code, and a shown full-screen ad is a card drawn over everything with a
// countdown and a close button (AdOverlayView); a rewarded ad pays when its countdown ends before it
// is closed. While it is up the game has lost focus, as it would behind a real ad. Banner and medium
// rectangle are grey cards at the bottom and in the centre. Time is the game's unscaled time, so
// headless runs simulate it. Every request and answer is a line of <dataDir>/ads.jsonl (never a
// unit id). Class-level state, one network per process; main thread only.
class AdMediationSdk final : public IAdMediationSdk {
public:
    static constexpr const char* kJournalFileName = "ads.jsonl";
    // The code of a show that could not be displayed.
    static constexpr int kDisplayFailedCode = -23;

    static AdMediationSdk& Instance();
    // Writes the journal into dataDir from now on; without it nothing is written.
    static void Open(const std::filesystem::path& dataDir);
    // Once a frame (the engine's frame calls it): Advance by the frame's unscaled step.
    static void Tick();
    // Moves the network's clock on by seconds and delivers what is due (tests drive it directly).
    static void Advance(float seconds);

    // What is on screen, for the overlay, the autoplayer and tests.
    struct FullscreenView {
        AdFormat format = AdFormat::Interstitial;
        std::string placement;
        float elapsed = 0.f;  // seconds on screen
        float duration = 0.f; // the countdown's length
        bool rewardGranted = false;
    };
    static std::optional<FullscreenView> ShowingFullscreen();
    // A full-screen ad is up: the game under it is paused.
    static bool IsCoveringGame();
    static bool IsAdViewVisible(AdFormat format);
    static bool IsAdViewCreated(AdFormat format);
    // The viewer's touches on the full-screen card: close it, or tap the ad itself.
    static void PressClose();
    static void PressAd();
    // The local extra parameter last set on a unit of that format under key; empty when none.
    static std::string LocalExtraParameter(AdFormat format, std::string_view key);
    static std::string AdViewExtraParameter(AdFormat format, std::string_view key);
    // Loads asked for so far, per format (a test's view of the traffic).
    static int LoadRequests(AdFormat format);
    static bool HasUserConsent();
    static bool HasUserId();

    void SetSdkInitializedCallback(std::function<void()> callback) override;
    void SetSdkKey(std::string_view key) override;
    void SetVerboseLogging(bool on) override;
    void Initialize() override;
    bool IsInitialized() const override;
    void SetUserId(std::string_view userId) override;
    void SetHasUserConsent(bool hasConsent) override;

    void SetFullscreenCallbacks(AdFormat format, FullscreenAdCallbacks callbacks) override;
    void LoadAd(AdFormat format, std::string_view unitId) override;
    bool IsAdReady(AdFormat format, std::string_view unitId) const override;
    void ShowAd(AdFormat format, std::string_view unitId, std::string_view placement) override;
    void SetLocalExtraParameter(AdFormat format, std::string_view unitId, std::string_view key,
                                std::string value) override;

    void SetAdViewCallbacks(AdFormat format, AdViewCallbacks callbacks) override;
    void CreateAdView(AdFormat format, std::string_view unitId) override;
    void ShowAdView(AdFormat format, std::string_view unitId) override;
    void HideAdView(AdFormat format, std::string_view unitId) override;
    void SetAdViewExtraParameter(AdFormat format, std::string_view unitId, std::string_view key,
                                 std::string value) override;
    void SetAdViewLocalExtraParameter(AdFormat format, std::string_view unitId, std::string_view key,
                                      std::string value) override;
    void SetAdViewPlacement(AdFormat format, std::string_view unitId, std::string_view placement) override;
    void SetAdViewBackgroundColor(AdFormat format, std::string_view unitId, glm::vec4 color) override;

    // 90 dp on screens whose diagonal is above 6.5 inches, else 50 dp.
    float AdaptiveBannerHeightDp() const override;
};

} // namespace stopgo::platform

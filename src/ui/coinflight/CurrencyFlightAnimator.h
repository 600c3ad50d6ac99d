#pragma once

#include <glm/glm.hpp>

#include <functional>

namespace stopgo::platform {
class RectTransform;
}
namespace stopgo::frame {
class IStaticDataService;
struct CurrencyFlightSettings;
} // namespace stopgo::frame

namespace stopgo::ui {

class CurrencyCounter;
class UIRootView;
class UIService;

// Replays a rise of a balance as a burst of icons that spring from the paying button, fly to the
// counter and land there; the counter counts up as the first icon arrives and its icon punches
// once the last has landed. The balance has already changed before (the counter remembered the
// rise). Keeps no state between flights: several may run at once. Scaled time, like every UI tween.
class CurrencyFlightAnimator {
public:
    CurrencyFlightAnimator(UIRootView& uiRoot, UIService& uiService,
                           frame::IStaticDataService& staticDataService);
    virtual ~CurrencyFlightAnimator() = default;

    // Flies max(count, 1) icons from the centre of source to the counter's icon; returns at once and
    // runs onComplete (may be empty) when every icon has landed. Both ends are measured now.
    void Play(platform::RectTransform& source, int count, std::function<void()> onComplete);
    // For a flight that starts a few frames after the balance rose: the counter keeps showing the
    // old balance until then. Release shows the balance at once when the flight will not come.
    void HoldPendingRise();
    void ReleaseHeldRise();

    // The icons a count flies, and the pause between their starts: never spread over more than the
    // settings' longest spawn time.
    static int IconCount(int count);
    static float SpawnInterval(const frame::CurrencyFlightSettings& settings, int iconCount);
    // The centre of target as a point of container's space (what a centred child's anchored
    // position is).
    static glm::vec2 GetAnchoredPositionInRect(const platform::RectTransform& target,
                                               const platform::RectTransform& container);

protected:
    virtual const frame::CurrencyFlightSettings& Settings() const = 0;
    // Null when there is no counter to fly to.
    virtual CurrencyCounter* Counter() = 0;

    UIRootView& _uiRoot;
    UIService& _uiService;
    frame::IStaticDataService& _staticDataService;
};

} // namespace stopgo::ui

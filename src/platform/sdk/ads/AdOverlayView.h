#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"

namespace stopgo::platform {

// What the local ad network draws: the full-screen ad card over everything (an "AD" badge, the
// countdown, a close button; the backdrop takes every touch under it), the grey banner along the
// bottom and the medium rectangle in the centre. Built on the first ad shown, kept across scene
// loads, and rebuilt when a scene clear removed it. AdMediationSdk drives it; nothing else does.
class AdOverlayView final : public Component {
public:
    static constexpr int kSortingOrder = 1000; // above every game overlay
    static constexpr const char* kObjectName = "AdOverlay";

    // Brings what is drawn in line with what the network shows now, building the view when needed.
    static void Sync();
    static bool Exists();
    // Drops the handle of a view a scene clear has destroyed (the class-level reset).
    static void Forget();

    // The view's own button subscriptions, dropped with it.
    void Keep(Subscription subscription) { _subscriptions += std::move(subscription); }

private:
    SubscriptionBag _subscriptions;
};

} // namespace stopgo::platform

#include "frame/standins/StandInLoadingOverlayService.h"
#include "platform/engine/Engine.h"

#include <gtest/gtest.h>

using namespace stopgo;
using namespace stopgo::frame;

TEST(StandInLoadingOverlayService, HidingBeforeAnyShowDoesNothing) {
    platform::Engine engine;
    StandInLoadingOverlayService overlay;
    bool hidden = false;
    overlay.HideOverlay([&] { hidden = true; });
    engine.Step(1 / 60.f);
    EXPECT_FALSE(hidden);
    EXPECT_TRUE(overlay.IsOverlayHidden());
}

TEST(StandInLoadingOverlayService, AHideFinishesOnTheNextFrameWithTheOverlayAlreadyHidden) {
    platform::Engine engine;
    StandInLoadingOverlayService overlay;
    overlay.ShowOverlay();
    EXPECT_FALSE(overlay.IsOverlayHidden());
    int first = 0;
    int latest = 0;
    bool hiddenInCallback = false;
    overlay.HideOverlay([&] { ++first; });
    overlay.HideOverlay([&] {
        ++latest;
        hiddenInCallback = overlay.IsOverlayHidden();
    });
    EXPECT_FALSE(overlay.IsOverlayHidden()) << "a stand-in never answers inside the call";
    // Two steps are run, so that a callback repeated each frame, or a replaced one that came late,
    // would still show up in the counters.
    engine.Step(1 / 60.f);
    engine.Step(1 / 60.f);
    EXPECT_EQ(first, 0) << "a second hide replaces the first one's callback";
    EXPECT_EQ(latest, 1);
    EXPECT_TRUE(hiddenInCallback);
}

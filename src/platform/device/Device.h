#pragma once

#include "platform/device/DeviceLocale.h"
#include "platform/device/ScreenOrientation.h"
#include "platform/device/ScreenRect.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace stopgo::platform {

// What the game asks about the device it runs on. Everything is settable, for tests and for the
// backend, which sets the real window size; a reset returns to the defaults: a 1080x1920 portrait
// phone screen at 420 dpi with no notch, the system's memory, locale and OS version (read when
// first asked).
class Device {
public:
    static int ScreenWidth();  // pixels
    static int ScreenHeight(); // pixels
    static void SetScreenSize(int width, int height); // non-positive sizes are refused with an error line
    static float Dpi();
    static void SetDpi(float dpi);

    // The part of the screen clear of notches and rounded corners; the whole screen unless set.
    static ScreenRect SafeArea();
    static void SetSafeArea(std::optional<ScreenRect> area); // nullopt: the whole screen again

    static int SystemMemoryMb();
    static void SetSystemMemoryMb(int megabytes);

    static DeviceLocale Locale();
    static void SetLocale(DeviceLocale locale);

    // "Linux 6.1.0-18-amd64" on the desktop.
    static std::string OsVersion();
    static void SetOsVersion(std::string_view text);

    static ScreenOrientation Orientation();
    static void SetOrientation(ScreenOrientation orientation);

    // Asks the installed opener (the backend's, which uses the system browser) to open url; never
    // runs a shell. Without an opener the URL is logged. Either way it is remembered as
    // LastOpenedUrl. Returns whether an opener reported success.
    static bool OpenUrl(std::string_view url);
    static void SetUrlOpener(std::function<bool(std::string_view)> opener);
    static std::string LastOpenedUrl();
};

} // namespace stopgo::platform

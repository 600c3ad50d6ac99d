/*
 * Exercises the simulated device: its default values, the setters that override them, locale
 * detection and the opening of URLs. Device keeps this state statically, so the tests call
 * StaticReset::ResetAll to return to the defaults or to have the environment looked at again.
 * ScopedEnv guards the locale variables, so a test's changes to the process environment end with
 * the scope that made them.
 */
#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"
#include "platform/device/Device.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

using namespace stopgo::platform;

namespace {
// Sets (or unsets, with nullptr) one environment variable for a test, then restores it.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : _name(name) {
        if (const char* old = std::getenv(name)) {
            // Copied at once, since the setenv or unsetenv below may invalidate the pointer that
            // getenv returned.
            _old = old;
        }
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // An empty _old means the variable did not exist before, so it is removed again rather than
    // left as an empty string.
    ~ScopedEnv() { _old ? ::setenv(_name, _old->c_str(), 1) : ::unsetenv(_name); }

private:
    // Holds just the pointer, so the name must outlive the guard; string literals do.
    const char* _name;
    std::optional<std::string> _old;
};
} // namespace

TEST(Device, StartsAsAPortraitPhoneAndResetsToItAfterChanges) {
    EXPECT_EQ(Device::ScreenWidth(), 1080);
    EXPECT_EQ(Device::ScreenHeight(), 1920);
    EXPECT_EQ(Device::Dpi(), 420.f);
    EXPECT_EQ(Device::Orientation(), ScreenOrientation::Portrait);
    EXPECT_EQ(Device::SafeArea(), (ScreenRect{0.f, 0.f, 1080.f, 1920.f}));
    EXPECT_GT(Device::SystemMemoryMb(), 0);
    EXPECT_FALSE(Device::OsVersion().empty());

    Device::SetScreenSize(540, 960);
    EXPECT_EQ(Device::SafeArea(), (ScreenRect{0.f, 0.f, 540.f, 960.f})); // follows the screen until set
    Device::SetSafeArea(ScreenRect{0.f, 40.f, 540.f, 880.f});
    Device::SetDpi(160.f);
    Device::SetSystemMemoryMb(1024);
    Device::SetOsVersion("Android 9");
    Device::SetOrientation(ScreenOrientation::LandscapeLeft);
    EXPECT_EQ(Device::SafeArea(), (ScreenRect{0.f, 40.f, 540.f, 880.f}));
    EXPECT_EQ(Device::SystemMemoryMb(), 1024);
    EXPECT_EQ(Device::OsVersion(), "Android 9");

    StaticReset::ResetAll();
    EXPECT_EQ(Device::ScreenWidth(), 1080);
    EXPECT_EQ(Device::Dpi(), 420.f);
    EXPECT_EQ(Device::SafeArea(), (ScreenRect{0.f, 0.f, 1080.f, 1920.f}));
    EXPECT_NE(Device::OsVersion(), "Android 9");
    EXPECT_EQ(Device::Orientation(), ScreenOrientation::Portrait);
}

TEST(Device, RefusesANonPositiveScreenSize) {
    std::vector<std::string> errors;
    Log::SetSink([&](LogLevel level, std::string_view message) {
        if (level == LogLevel::Error) {
            errors.emplace_back(message);
        }
    });
    // One bad side is enough: width 0 with the valid height 100 leaves the width at 1080 and logs
    // one error.
    Device::SetScreenSize(0, 100);
    EXPECT_EQ(Device::ScreenWidth(), 1080);
    EXPECT_EQ(errors.size(), 1u);
}

TEST(Device, LocaleTextsParseToLanguageAndCountry) {
    // Each row pairs a text with its parsed locale, or with nullopt if Parse must reject it. An
    // encoding after '.' and a modifier after '@' are dropped, '-' separates like '_', and case is
    // normalised, so "pt-br" gives "pt" and "BR". A language alone is accepted, but a separator
    // with nothing after it, as in "de_", is not.
    const struct {
        const char* text;
        std::optional<DeviceLocale> locale;
    } cases[] = {
        {"de_DE.UTF-8", DeviceLocale{"de", "DE"}},
        {"pt-br", DeviceLocale{"pt", "BR"}},
        {"FR", DeviceLocale{"fr", ""}},
        {"de_DE@euro", DeviceLocale{"de", "DE"}},
        {"es_419", DeviceLocale{"es", "419"}},
        {"C", std::nullopt},
        {"C.UTF-8", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {"de_", std::nullopt},
        {"deutsch_DE", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DeviceLocale::Parse(c.text), c.locale) << c.text;
    }
    EXPECT_EQ((DeviceLocale{"de", "DE"}).Name(), "de_DE");
    EXPECT_EQ((DeviceLocale{"fr", ""}).Name(), "fr");
}

TEST(Device, LocaleComesFromTheEnvironmentInPosixOrder) {
    // LC_ALL outranks the other two variables, so it must be absent for LC_MESSAGES to decide,
    // which in turn outranks LANG.
    ScopedEnv all("LC_ALL", nullptr);
    ScopedEnv messages("LC_MESSAGES", "fr_FR.UTF-8");
    ScopedEnv lang("LANG", "de_DE.UTF-8");
    EXPECT_EQ(Device::Locale(), (DeviceLocale{"fr", "FR"}));
    {
        ScopedEnv allSet("LC_ALL", "C.UTF-8"); // set, but not a language: the default
        // Clears the static state, so the French locale found above cannot answer for the changed
        // environment.
        StaticReset::ResetAll();
        EXPECT_EQ(Device::Locale(), (DeviceLocale{"en", "US"}));
    }
    // An empty variable counts as unset and the search moves on to LANG, whereas "C.UTF-8" above
    // ended it. This second guard on LC_MESSAGES is destroyed before the first, so the original
    // value is the last one restored.
    ScopedEnv noMessages("LC_MESSAGES", "");
    StaticReset::ResetAll();
    EXPECT_EQ(Device::Locale().Name(), "de_DE");
    Device::SetLocale({"ja", "JP"});
    EXPECT_EQ(Device::Locale().Name(), "ja_JP");
}

TEST(Device, OpenUrlGoesToTheInstalledOpenerOrIsOnlyLogged) {
    std::vector<std::string> lines;
    Log::SetSink([&](LogLevel, std::string_view message) { lines.emplace_back(message); });
    // Without an opener the call returns false, yet the URL is still remembered and logged.
    EXPECT_FALSE(Device::OpenUrl("https://example.com/a"));
    EXPECT_EQ(Device::LastOpenedUrl(), "https://example.com/a");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("https://example.com/a"), std::string::npos);

    std::vector<std::string> opened;
    Device::SetUrlOpener([&](std::string_view url) {
        opened.emplace_back(url);
        return true;
    });
    EXPECT_TRUE(Device::OpenUrl("market://details?id=x; rm -rf ~")); // handed over as data, never a command
    EXPECT_EQ(opened, (std::vector<std::string>{"market://details?id=x; rm -rf ~"}));
    EXPECT_EQ(Device::LastOpenedUrl(), "market://details?id=x; rm -rf ~");

    StaticReset::ResetAll();
    EXPECT_EQ(Device::LastOpenedUrl(), "");
    EXPECT_FALSE(Device::OpenUrl("https://example.com/b"));
    EXPECT_EQ(opened.size(), 1u); // the opener went with the reset
}

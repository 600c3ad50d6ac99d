/*
 * Answers device questions from one static state that the setters overwrite. Memory, locale and OS
 * version start empty and are filled by the first getter that needs them, then kept until a setter
 * or a static reset replaces them. Screen values have fixed defaults, and opening a URL is handed
 * to an installed callback.
 */
#include "platform/device/Device.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <sys/utsname.h>
#include <unistd.h>

namespace stopgo::platform {

namespace {
struct DeviceState {
    int width = 1080;
    int height = 1920;
    float dpi = 420.f;
    // Empty means the whole screen, worked out on each request so that it follows later size
    // changes.
    std::optional<ScreenRect> safeArea;
    // The system's answers are read on first use, so a reset (or a test's environment) is seen.
    std::optional<int> memoryMb;
    std::optional<DeviceLocale> locale;
    std::optional<std::string> osVersion;
    ScreenOrientation orientation = ScreenOrientation::Portrait;
    std::function<bool(std::string_view)> urlOpener;
    std::string lastOpenedUrl;
};

DeviceState& State() {
    static DeviceState state;
    static StaticResetHook hook{[] { State() = DeviceState{}; }};
    return state;
}

// sysconf gives -1 when it has no answer, hence the fallback of 4096 MB. Otherwise 2097152 pages
// of 4096 bytes give 8192 MB; the product is formed in long long because the byte count does not
// fit an int.
int SystemMemoryFromOs() {
    const long pages = ::sysconf(_SC_PHYS_PAGES);
    const long pageSize = ::sysconf(_SC_PAGESIZE);
    if (pages <= 0 || pageSize <= 0) {
        return 4096;
    }
    return static_cast<int>(static_cast<long long>(pages) * pageSize / (1024 * 1024));
}

// Joins the kernel's name and release with a space.
std::string OsVersionFromOs() {
    utsname name{};
    if (::uname(&name) != 0) {
        return "Unknown";
    }
    return std::string(name.sysname) + " " + name.release;
}
} // namespace

int Device::ScreenWidth() { return State().width; }
int Device::ScreenHeight() { return State().height; }

// One bad side refuses the pair, so width and height keep their previous values together.
void Device::SetScreenSize(int width, int height) {
    if (width <= 0 || height <= 0) {
        Log::Error("[Device] refused screen size " + std::to_string(width) + "x" + std::to_string(height));
        return;
    }
    State().width = width;
    State().height = height;
}

float Device::Dpi() { return State().dpi; }
void Device::SetDpi(float dpi) { State().dpi = dpi; }

ScreenRect Device::SafeArea() {
    const auto& state = State();
    return state.safeArea.value_or(
        ScreenRect{0.f, 0.f, static_cast<float>(state.width), static_cast<float>(state.height)});
}

void Device::SetSafeArea(std::optional<ScreenRect> area) { State().safeArea = area; }

// A value set beforehand fills the optional, so the system is not asked at all.
int Device::SystemMemoryMb() {
    auto& memory = State().memoryMb;
    if (!memory) {
        memory = SystemMemoryFromOs();
    }
    return *memory;
}

void Device::SetSystemMemoryMb(int megabytes) { State().memoryMb = megabytes; }

// The environment is read once; later changes to it show only after a reset.
DeviceLocale Device::Locale() {
    auto& locale = State().locale;
    if (!locale) {
        locale = DeviceLocale::FromEnvironment();
    }
    return *locale;
}

void Device::SetLocale(DeviceLocale locale) { State().locale = std::move(locale); }

std::string Device::OsVersion() {
    auto& version = State().osVersion;
    if (!version) {
        version = OsVersionFromOs();
    }
    return *version;
}

void Device::SetOsVersion(std::string_view text) { State().osVersion = std::string(text); }

ScreenOrientation Device::Orientation() { return State().orientation; }
void Device::SetOrientation(ScreenOrientation orientation) { State().orientation = orientation; }

// An empty URL returns before anything is stored and leaves the last one in place. Others are
// stored before the opener runs, so LastOpenedUrl is already up to date inside the callback and
// stays so when the opener fails.
bool Device::OpenUrl(std::string_view url) {
    auto& state = State();
    if (url.empty()) {
        Log::Error("[Device] OpenUrl was given an empty URL");
        return false;
    }
    state.lastOpenedUrl = std::string(url);
    if (!state.urlOpener) {
        Log::Info("[Device] OpenUrl (no opener installed): " + state.lastOpenedUrl);
        return false;
    }
    return state.urlOpener(url);
}

void Device::SetUrlOpener(std::function<bool(std::string_view)> opener) { State().urlOpener = std::move(opener); }

std::string Device::LastOpenedUrl() { return State().lastOpenedUrl; }

} // namespace stopgo::platform

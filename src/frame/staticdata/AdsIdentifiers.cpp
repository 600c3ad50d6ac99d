/*
 * Holds the ad account record in one process-wide optional: Get fills it through Reload on first
 * use, and Reload replaces it from the asset.
 */
#include "frame/staticdata/AdsIdentifiers.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/json/JsonRecord.h"

#include <optional>

namespace stopgo::frame {

namespace {
std::optional<AdsIdentifiers>& Cached() {
    static std::optional<AdsIdentifiers> ids;
    return ids;
}
} // namespace

const AdsIdentifiers& AdsIdentifiers::Get() {
    if (!Cached()) {
        Reload();
    }
    return *Cached();
}

void AdsIdentifiers::Reload() {
    const auto text = platform::Resources::LoadText(kAssetPath);
    if (!text) {
        platform::Log::Error(std::string("[Ads] no ad account configuration at ") + kAssetPath +
                             "; ads will not load");
        // Storing the empty record fills the cache too, so Get does not look for the asset or log
        // again on later calls.
        Cached() = AdsIdentifiers{};
        return;
    }
    Cached() = platform::JsonRecord::Read(*text, AdsIdentifiers{}, kAssetPath);
}

} // namespace stopgo::frame

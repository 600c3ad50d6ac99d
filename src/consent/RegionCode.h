#pragma once

#include "platform/routine/Routine.h"

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::consent {

// The player's country from the geo-IP service, kept for a local day. Every failure falls back to
// the stored code (possibly empty) with a logged line; nothing throws.
class RegionCode {
public:
    static constexpr const char* PrefKey = "CMP_region_code";
    static constexpr const char* PrefsKeyDate = "CMP_date_country_fetched";
    static constexpr float RequestTimeoutSeconds = 7.f;

    // Writes the lower-case country code, or what the cache holds, to *out when it ends. out must
    // outlive the routine.
    static platform::Routine Get(std::string geoIpUrl, std::string* out);
    static void ClearCache();
    // Non-empty and exactly two characters.
    static bool IsValid(std::string_view code);
    // "country_code" of a geo-IP answer, trimmed and lower-cased; nullopt when the body is no JSON
    // object or the code is missing or blank.
    static std::optional<std::string> CountryFromBody(std::string_view body);

private:
    static platform::Routine GetInternal(std::string geoIpUrl, std::string* out);
};

} // namespace stopgo::consent

#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::consent {

// The geo-IP service's answer: a JSON object whose "country_code" names the player's country.
struct GeoIpResponse {
    std::string country_code;

    // The code trimmed and lower-cased; nullopt when the body is no JSON object or the code is
    // missing, not a text, or blank.
    static std::optional<std::string> CountryFrom(std::string_view body);
};

} // namespace stopgo::consent

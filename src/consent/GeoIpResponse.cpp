/*
 * Parses a geo-IP answer and reduces it to a normalized country code, with one result, nullopt,
 * for the different kinds of unusable body.
 */
#include "consent/GeoIpResponse.h"

#include "consent/CountryList.h"
#include "platform/json/JsonText.h"

namespace stopgo::consent {

std::optional<std::string> GeoIpResponse::CountryFrom(std::string_view body) {
    const auto json = platform::JsonText::Parse(body);
    if (!json || !json->is_object()) {
        return std::nullopt;
    }
    const auto it = json->find("country_code");
    if (it == json->end() || !it->is_string()) {
        return std::nullopt;
    }
    GeoIpResponse response{CountryList::Normalized(it->get_ref<const std::string&>())};
    // A code of only spaces normalizes to empty and counts as missing.
    if (response.country_code.empty()) {
        return std::nullopt;
    }
    return response.country_code;
}

} // namespace stopgo::consent

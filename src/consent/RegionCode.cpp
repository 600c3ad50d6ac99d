/*
 * Finds the player's country code, from the cache when it was stored today and otherwise by
 * lookup. Get owns the cache: it reads the code and its date, calls GetInternal when they do not
 * serve, and stores both again when the result is valid. GetInternal takes a region from the
 * developer settings if there is one, else sends the request and polls a shared Lookup once a
 * frame; its failure paths log a reason and hand back the stored code.
 */
#include "consent/RegionCode.h"

#include "consent/ConsentLog.h"
#include "consent/CountryList.h"
#include "consent/GeoIpResponse.h"
#include "consent/UserConsentSettings.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/json/JsonText.h"
#include "platform/net/Network.h"
#include "platform/sdk/consent/ConsentFormSettings.h"

#include <algorithm>
#include <cctype>
#include <memory>

namespace stopgo::consent {

using platform::Prefs;

namespace {

// Shared between the coroutine and the HTTP callback through a shared_ptr, so a callback that
// comes after the coroutine has ended still writes to live memory.
struct Lookup {
    bool done = false;
    platform::HttpResponse response;
};

// The answer's body may name the player's address, so only its size is logged.
void LogGeoIpFailure(std::string_view reason, const std::string& url,
                     const platform::HttpResponse* response) {
    ConsentLog::LogWarning("GeoIP failure. reason=" + std::string(reason) + " url=" + url +
                           " http=" + std::to_string(response ? response->status : 0) + " error=" +
                           (response && !response->error.empty() ? response->error : std::string("unknown")) +
                           " bodyBytes=" + std::to_string(response ? response->body.size() : 0));
}

} // namespace

bool RegionCode::IsValid(std::string_view code) {
    return code.size() == 2;
}

void RegionCode::ClearCache() {
    // The date key stays behind, but Get looks at it only when the code key exists.
    Prefs::DeleteKey(PrefKey);
    Prefs::Save();
}

std::optional<std::string> RegionCode::CountryFromBody(std::string_view body) {
    return GeoIpResponse::CountryFrom(body);
}

platform::Routine RegionCode::Get(std::string geoIpUrl, std::string* out) {
    if (Prefs::HasKey(PrefKey)) {
        if (Prefs::HasKey(PrefsKeyDate)) {
            // The cache ends with the calendar day, not after 24 hours: a code stored at 23:50 is
            // looked up again at 00:10. A developer region bypasses the cache.
            if (Prefs::GetString(PrefsKeyDate) == UserConsentSettings::TodayText() &&
                platform::ConsentFormSettings::Current().region.empty()) {
                ConsentLog::Log("Not fetching geoip, since last successful fetch was less than 1 day ago.");
                *out = Prefs::GetString(PrefKey);
                co_return;
            }
        } else {
            ConsentLog::Log("No date saved for last successful geoip fetch.");
        }
    }
    std::string result;
    co_await GetInternal(std::move(geoIpUrl), &result);
    // An empty result, from a failure with nothing stored, writes neither key, so the next Get
    // tries again.
    if (IsValid(result)) {
        Prefs::SetString(PrefKey, result);
        Prefs::SetString(PrefsKeyDate, UserConsentSettings::TodayText());
        Prefs::Save();
    }
    *out = result;
}

platform::Routine RegionCode::GetInternal(std::string geoIpUrl, std::string* out) {
    const std::string stored = Prefs::GetString(PrefKey);
    // The developer settings stand in for the geo-IP service when they name a region.
    const std::string devRegion = platform::ConsentFormSettings::Current().region;
    if (!devRegion.empty()) {
        co_await platform::NextFrame{};
        *out = CountryList::Normalized(devRegion);
        ConsentLog::Log("GeoIP answered by dev_settings.json: " + *out);
        co_return;
    }
    if (geoIpUrl.empty()) {
        co_await platform::NextFrame{};
        LogGeoIpFailure("not_configured", geoIpUrl, nullptr);
        *out = stored;
        co_return;
    }
    auto lookup = std::make_shared<Lookup>();
    const double sentAt = platform::Time::RealTimeSinceStartup();
    const platform::HttpRequestId id = platform::Network::HttpGet(
        geoIpUrl, RequestTimeoutSeconds, [lookup](const platform::HttpResponse& response) {
            lookup->response = response;
            lookup->done = true;
        });
    while (!lookup->done) {
        // The done flag is tested before the clock, so an answer already delivered is used even
        // past 7 seconds.
        if (platform::Time::RealTimeSinceStartup() - sentAt > RequestTimeoutSeconds) {
            platform::Network::Abort(id);
            LogGeoIpFailure("timeout", geoIpUrl, nullptr);
            *out = stored;
            co_return;
        }
        co_await platform::NextFrame{};
    }
    const platform::HttpResponse& response = lookup->response;
    if (!response.ok) {
        LogGeoIpFailure("request_failed", geoIpUrl, &response);
        *out = stored;
        co_return;
    }
    if (CountryList::Trim(response.body).empty()) {
        LogGeoIpFailure("empty_body", geoIpUrl, &response);
        *out = stored;
        co_return;
    }
    // For {"country_code": " DE "} this gives "de". A longer code such as "usa" is passed on too,
    // but Get does not cache it.
    const auto code = CountryFromBody(response.body);
    if (!code) {
        ConsentLog::LogError("GeoIP missing country_code. url=" + geoIpUrl +
                             " http=" + std::to_string(response.status) +
                             " bodyBytes=" + std::to_string(response.body.size()));
        *out = stored;
        co_return;
    }
    *out = *code;
}

} // namespace stopgo::consent

/*
 * Turns the settings JSON into a UserConsentSettings object with its ordered list of steps, and
 * keeps the list of countries that need the consent form up to date. Loading runs from text to an
 * intermediate record and from there to the settings, and it fails as a whole on a bad document or
 * step name. The country list starts as the built-in one and can be replaced by the cached text in
 * the preferences or by a download. The two preference keys, one for the codes and one for the day
 * they were fetched, link one run of the refresh to the next.
 */
#include "consent/UserConsentSettings.h"

#include "consent/AttStep.h"
#include "consent/CmpStep.h"
#include "consent/ConsentLog.h"
#include "consent/CountryList.h"
#include "consent/GdprStep.h"
#include "platform/core/Clock.h"
#include "platform/core/Prefs.h"
#include "platform/core/Resources.h"
#include "platform/core/Time.h"
#include "platform/json/JsonRead.h"
#include "platform/json/JsonText.h"
#include "platform/net/Network.h"

#include <algorithm>
#include <cstdio>

namespace stopgo::consent {

using platform::Prefs;

namespace {

// The defaults here are the ones that count: FromJsonText copies each field over the settings
// object's own initial value, so the "1.0" here and the one in the class must be changed together.
struct SettingsRecord {
    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    std::string companyLogo;
    std::string vorlinLogo;
    std::string termsPrivacyVersion = "1.0";
    std::string countryListUrl;
    std::string geoIpUrl;
    std::vector<std::string> steps;
    bool callAttOnlyOnDemand = false;

    // Pairs each JSON key with the member it fills. A new setting needs a member, a line here and
    // a copy in FromJsonText, or its value does not reach the settings object.
    template <class V> void Fields(V& v) {
        v("termsLink", termsLink);
        v("privacyLink", privacyLink);
        v("companyName", companyName);
        v("companyLogo", companyLogo);
        v("vorlinLogo", vorlinLogo);
        v("termsPrivacyVersion", termsPrivacyVersion);
        v("countryListUrl", countryListUrl);
        v("geoIpUrl", geoIpUrl);
        v("steps", steps);
        v("callAttOnlyOnDemand", callAttOnlyOnDemand);
    }
};

// The mailbox between the HTTP callback and the waiting routine. Both hold it through a
// shared_ptr, so an answer that arrives after the routine gave up still writes into live memory.
struct Download {
    bool done = false;
    platform::HttpResponse response;
};

} // namespace

// The codes are lower case because lookups compare them exactly. The static local is built on
// first use and then shared by reference; callers that need their own list copy it, as the
// initialiser of _cmpCountryCodes does.
const std::vector<std::string>& UserConsentSettings::BuiltInCmpCountries() {
    static const std::vector<std::string> codes = {
        "at", "be", "bg", "hr", "cy", "cz", "dk", "ee", "fi", "fr", "de", "gr", "hu", "ie", "it", "lv", "lt",
        "lu", "mt", "nl", "pl", "pt", "ro", "sk", "si", "es", "se", "uk", "gb", "no", "li", "is", "br", "ch"};
    return codes;
}

std::unique_ptr<UserConsentSettings> UserConsentSettings::Load(std::string_view relPath) {
    const auto text = platform::Resources::LoadText(relPath);
    if (!text) {
        ConsentLog::LogError("Can't find User Consent Settings under Resources folder!");
        return nullptr;
    }
    return FromJsonText(*text, relPath);
}

std::unique_ptr<UserConsentSettings> UserConsentSettings::FromJsonText(std::string_view text,
                                                                       std::string_view source) {
    const auto json = platform::JsonText::Parse(text);
    if (!json || !json->is_object()) {
        ConsentLog::LogError(std::string(source) + ": the consent settings are not a JSON object");
        return nullptr;
    }
    SettingsRecord record;
    platform::JsonRead::Value(*json, record, platform::JsonPath(source));
    auto settings = std::make_unique<UserConsentSettings>();
    settings->_termsLink = record.termsLink;
    settings->_privacyLink = record.privacyLink;
    settings->_companyName = record.companyName;
    settings->_companyLogo = record.companyLogo;
    settings->_vorlinLogo = record.vorlinLogo;
    settings->_termsPrivacyVersion = record.termsPrivacyVersion;
    settings->_countryListUrl = record.countryListUrl;
    settings->_geoIpUrl = record.geoIpUrl;
    // Steps are created in the order of the JSON names, and a repeated name gives a second,
    // separate step. CheckSteps judges that order later; nothing here rejects a wrong one.
    for (const std::string& name : record.steps) {
        std::unique_ptr<BaseStep> step;
        if (name == "GdprStep") {
            step = std::make_unique<GdprStep>();
        } else if (name == "CmpStep") {
            step = std::make_unique<CmpStep>();
        } else if (name == "AttStep") {
            auto att = std::make_unique<AttStep>();
            att->callAttOnlyOnDemand = record.callAttOnlyOnDemand;
            step = std::move(att);
        } else if (name == "PrewarmedAttStep") {
            step = std::make_unique<PrewarmedAttStep>();
        } else {
            // One unknown name discards the whole object, steps already built included, so a
            // caller does not get a consent flow with a step silently left out.
            ConsentLog::LogError(std::string(source) + ": unknown consent step \"" + name + "\"");
            return nullptr;
        }
        settings->_steps.push_back(std::move(step));
    }
    // The GDPR region is the built-in list without "br", which needs the consent form but is not
    // part of that region. It is filled once here, so a downloaded country list changes
    // IsCmpRequiredForCountry but not IsCountryInGdprRegion.
    for (const std::string& code : BuiltInCmpCountries()) {
        if (code != "br") {
            settings->_gdprRegionCountryCodes.push_back(code);
        }
    }
    return settings;
}

std::vector<std::string> UserConsentSettings::SplitCountries(std::string_view text) {
    return CountryList::Split(text);
}

std::string UserConsentSettings::TodayText() {
    const std::tm local = platform::Clock::LocalNow();
    char text[48];
    // tm_year counts from 1900 and tm_mon from 0, so 124, 2 and 5 give "2024-03-05". The fixed
    // width matters because the refresh compares this text for equality with the stored date.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", local.tm_year + 1900, local.tm_mon + 1, local.tm_mday);
    return text;
}

// An exact, case-sensitive match: "de" is found and "DE" is not, so the caller has to pass the
// code in lower case.
bool UserConsentSettings::IsCmpRequiredForCountry(std::string_view countryIso) const {
    return std::find(_cmpCountryCodes.begin(), _cmpCountryCodes.end(), countryIso) != _cmpCountryCodes.end();
}

bool UserConsentSettings::IsCountryInGdprRegion(std::string_view countryIso) const {
    return std::find(_gdprRegionCountryCodes.begin(), _gdprRegionCountryCodes.end(), countryIso) !=
           _gdprRegionCountryCodes.end();
}

// Takes the stored codes whatever their date, since an old list is still preferred to the built-in
// one. Stored text that splits into no codes counts as no cache, so this method does not leave the
// list empty.
void UserConsentSettings::UseCachedCmpCountriesList() {
    if (Prefs::HasKey(PrefsKeyCodes)) {
        const std::string cached = Prefs::GetString(PrefsKeyCodes);
        auto codes = SplitCountries(cached);
        if (!codes.empty()) {
            _cmpCountryCodes = std::move(codes);
            ConsentLog::Log("Using cached CMP countries list: " + cached);
            return;
        }
    }
    _cmpCountryCodes = BuiltInCmpCountries();
    ConsentLog::Log("Using built-in CMP countries list");
}

// A coroutine that runs across frames. The url is taken by value so that the coroutine's frame
// owns its copy, while self is a bare pointer, so the settings object must outlive the routine.
// Each early exit falls back on UseCachedCmpCountriesList.
platform::Routine UserConsentSettings::UpdateCountriesFrom(UserConsentSettings* self, std::string url) {
    ConsentLog::Log("Try update CMP countries list.");
    // All three conditions must hold to skip the download: stored codes, a stored date, and that
    // date being today. The codes are also split first, so a stored text without any usable code
    // leads on to a download instead of blocking it for the rest of the day.
    if (Prefs::HasKey(UserConsentSettings::PrefsKeyCodes) &&
        Prefs::HasKey(UserConsentSettings::PrefsKeyDate) &&
        Prefs::GetString(UserConsentSettings::PrefsKeyDate) == UserConsentSettings::TodayText()) {
        auto codes =
            UserConsentSettings::SplitCountries(Prefs::GetString(UserConsentSettings::PrefsKeyCodes));
        if (!codes.empty()) {
            self->UseCachedCmpCountriesList();
            ConsentLog::Log("Using cached CMP countries list, since last update was today");
            co_return;
        }
    }
    if (url.empty()) {
        ConsentLog::Log("No CMP countries list service is configured, using cached one");
        self->UseCachedCmpCountriesList();
        co_return;
    }
    if (!platform::Network::IsReachable()) {
        ConsentLog::Log("Can't download CMP countries list, no internet connection, using cached one");
        self->UseCachedCmpCountriesList();
        co_return;
    }
    auto download = std::make_shared<Download>();
    const double sentAt = platform::Time::RealTimeSinceStartup();
    const platform::HttpRequestId id = platform::Network::HttpGet(
        url, UserConsentSettings::kRequestTimeoutSeconds, [download](const platform::HttpResponse& response) {
            download->response = response;
            download->done = true;
        });
    // Polls once a frame, and is skipped if the callback has already run inside HttpGet. The
    // elapsed time is checked here as well as handed to the request, so the wait ends even if the
    // callback does not come: with a limit of 7 seconds, 7.0 still waits and 7.02 aborts.
    while (!download->done) {
        if (platform::Time::RealTimeSinceStartup() - sentAt > UserConsentSettings::kRequestTimeoutSeconds) {
            platform::Network::Abort(id);
            ConsentLog::LogWarning("UpdateCountries: manual timeout");
            self->UseCachedCmpCountriesList();
            co_return;
        }
        co_await platform::NextFrame{};
    }
    if (!download->response.ok) {
        ConsentLog::LogWarning("Failed to download CMP countries list: " + download->response.error);
        self->UseCachedCmpCountriesList();
        co_return;
    }
    const std::string text(CountryList::Trim(download->response.body));
    auto codes = UserConsentSettings::SplitCountries(text);
    // Checked before anything is stored, so an empty answer cannot overwrite a usable cache or
    // mark today as done.
    if (codes.empty()) {
        ConsentLog::LogWarning("Downloaded CMP countries list is empty");
        self->UseCachedCmpCountriesList();
        co_return;
    }
    ConsentLog::Log("Using downloaded country list: " + text);
    // Codes and date are written together and only after a good download. The failure paths leave
    // the date alone, so the next call tries again. The date is read now and not when the request
    // was sent, so a download that crosses midnight counts for the new day.
    Prefs::SetString(UserConsentSettings::PrefsKeyCodes, text);
    Prefs::SetString(UserConsentSettings::PrefsKeyDate, UserConsentSettings::TodayText());
    Prefs::Save();
    self->_cmpCountryCodes = std::move(codes);
    ConsentLog::Log("CMP countries list updated and saved to the preferences.");
}

platform::Routine UserConsentSettings::UpdateCountries() {
    return UpdateCountriesFrom(this, _countryListUrl);
}

// One pass gathers facts about the steps and the checks below report the first broken rule, with a
// missing step reported before its wrong position. For GDPR, ATT, CMP the ATT step is met while
// cmpAt is still -1, so attAfterCmp stays false and the ATT order message is returned. An empty
// list gives the message that GDPR is required.
std::optional<std::string> UserConsentSettings::CheckSteps() const {
    const std::string prefix(ConsentLog::kPrefix);
    int gdprAt = -1;
    bool gdprFirst = false;
    int cmpAt = -1;
    bool cmpAfterGdpr = false;
    bool att = false;
    bool attAfterCmp = false;
    for (std::size_t i = 0; i < _steps.size(); ++i) {
        const BaseStep* step = _steps[i].get();
        const int at = static_cast<int>(i);
        if (dynamic_cast<const GdprStep*>(step)) {
            gdprAt = gdprAt < 0 ? at : gdprAt;
            gdprFirst = gdprFirst || at == 0;
        } else if (dynamic_cast<const CmpStep*>(step)) {
            cmpAt = cmpAt < 0 ? at : cmpAt;
            cmpAfterGdpr = cmpAfterGdpr || (gdprFirst && at > 0);
        } else if (dynamic_cast<const AttStep*>(step)) {
            att = true;
            // Compared with the first CMP step, and one ATT step in the right place is enough:
            // GDPR, ATT, CMP, ATT passes.
            attAfterCmp = attAfterCmp || (cmpAt >= 0 && at > cmpAt);
        }
    }
    if (gdprAt < 0) {
        return prefix + "GDPR step is required!";
    }
    if (!gdprFirst) {
        return prefix + "GDPR step should be first!";
    }
    if (cmpAt < 0) {
        return prefix + "CMP step is required!";
    }
    if (!cmpAfterGdpr) {
        return prefix + "CMP step should be after GDPR step!";
    }
    if (!att) {
        return prefix + "ATT step is required for IOS 14.5+!";
    }
    if (!attAfterCmp) {
        return prefix + "ATT step should be after CMP step!";
    }
    return std::nullopt;
}

} // namespace stopgo::consent

#pragma once

#include "consent/AttStep.h"
#include "consent/BaseStep.h"
#include "consent/InitStep.h"
#include "consent/SettingsCmpStep.h"
#include "platform/routine/Routine.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::consent {

// The consent package's settings asset: the links, the company, the terms-and-privacy version, the
// service addresses, the step list, and the countries that need the consent form (the built-in list,
// replaced by the one downloaded at most once a local day).
class UserConsentSettings {
public:
    static constexpr const char* GdprSettingsFileName = "UserConsentSettings";
    static constexpr const char* kAssetPath = "Consent/UserConsentSettings.json";
    static constexpr const char* PrefsKeyCodes = "CMP_CountryCodes";
    static constexpr const char* PrefsKeyDate = "CMP_CountryCodesDate";
    static constexpr float kRequestTimeoutSeconds = 7.f;

    // The asset, or null with an error line when it is missing, unreadable or names an unknown step.
    static std::unique_ptr<UserConsentSettings> Load(std::string_view relPath = kAssetPath);
    static std::unique_ptr<UserConsentSettings> FromJsonText(std::string_view text, std::string_view source);

    const std::string& TermsLink() const { return _termsLink; }
    const std::string& PrivacyLink() const { return _privacyLink; }
    const std::string& CompanyName() const { return _companyName; }
    const std::string& CompanyLogo() const { return _companyLogo; } // a sprite name; empty: none
    const std::string& VorlinLogo() const { return _vorlinLogo; }
    const std::string& TermsPrivacyVersion() const { return _termsPrivacyVersion; }
    void SetTermsPrivacyVersion(std::string version) { _termsPrivacyVersion = std::move(version); }
    const std::string& CountryListUrl() const { return _countryListUrl; }
    const std::string& GeoIpUrl() const { return _geoIpUrl; }

    const std::vector<std::unique_ptr<BaseStep>>& Steps() const { return _steps; }
    InitStep& GetInitStep() { return _initStep; }
    SettingsCmpStep& GetSettingsCmpStep() { return _settingsCmpStep; }
    PrewarmedAttStep& GetPrewarmedAttStep() { return _prewarmedAttStep; }

    // Whether the country (a lower-case two-letter code) needs the consent form.
    bool IsCmpRequiredForCountry(std::string_view countryIso) const;
    bool IsCountryInGdprRegion(std::string_view countryIso) const;
    const std::vector<std::string>& CmpCountryCodes() const { return _cmpCountryCodes; }

    // Refreshes the country list from the cache of today or the country-list service, else the cache.
    platform::Routine UpdateCountries();
    void UseCachedCmpCountriesList();

    // The first rule of the step order that the list breaks, as its message; nullopt when none.
    std::optional<std::string> CheckSteps() const;

    // A comma-separated country text as codes: each entry trimmed and lower-cased, empty ones left out.
    static std::vector<std::string> SplitCountries(std::string_view text);
    static const std::vector<std::string>& BuiltInCmpCountries();
    // Today's local date as "yyyy-MM-dd".
    static std::string TodayText();

private:
    static platform::Routine UpdateCountriesFrom(UserConsentSettings* self, std::string url);

    std::string _termsLink;
    std::string _privacyLink;
    std::string _companyName;
    std::string _companyLogo;
    std::string _vorlinLogo;
    std::string _termsPrivacyVersion = "1.0";
    std::string _countryListUrl;
    std::string _geoIpUrl;
    InitStep _initStep;
    PrewarmedAttStep _prewarmedAttStep;
    SettingsCmpStep _settingsCmpStep;
    std::vector<std::unique_ptr<BaseStep>> _steps;
    std::vector<std::string> _cmpCountryCodes = BuiltInCmpCountries();
    std::vector<std::string> _gdprRegionCountryCodes;
};

} // namespace stopgo::consent

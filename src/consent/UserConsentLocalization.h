#pragma once

#include "consent/UserConsentLanguage.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stopgo::consent {

// The GDPR window's texts in every language it ships. The device language picks the entry: the
// exact code, else the first entry of the same language, else "en-US" (with an error line).
class UserConsentLocalization {
public:
    static constexpr const char* EnglishIso = "en-US";
    static constexpr const char* kAssetPath = "Consent/UserConsentLocalization.json";

    // The asset, its language picked from the device; null with an error line when it is missing or
    // holds no language.
    static std::unique_ptr<UserConsentLocalization> Load(std::string_view relPath = kAssetPath);
    static std::unique_ptr<UserConsentLocalization> FromJsonText(std::string_view text,
                                                                 std::string_view source);

    // The device's "language-country" in lower case ("de-de"); at most two parts.
    static std::string GetLanguageIso();
    // Looks code up (lower-cased) and makes it current; false (current unchanged) when nothing fits.
    bool SetLanguage(std::string_view code);
    // The entry for code: exact (ignoring case), else the first of its language part; null if none.
    const UserConsentLanguage* Find(std::string_view code) const;

    const UserConsentLanguage& GetLocalization() const { return localizations[currentLanguageIndex]; }
    const std::string& CurrentLanguage() const { return currentLanguage; }
    bool IsOverflowRequired() const { return GetLocalization().GoesOverflow(); }
    bool GetIsHindi() const { return GetLocalization().IsHindi(); }
    bool GetIsThai() const { return GetLocalization().IsThai(); }
    bool GetIsArabic() const { return GetLocalization().IsArabic(); }
    bool GetIsHebrew() const { return GetLocalization().IsHebrew(); }
    std::string GetGDPRHeaderLocalized() const { return GetLocalization().Header(); }
    std::string GetGDPRDescriptionLocalized(std::string_view companyName) const {
        return GetLocalization().Description(companyName);
    }
    std::string GetGDPRTermsButtonTextLocalized() const { return GetLocalization().Terms(); }
    std::string GetGDPRPrivacyButtonTextLocalized() const { return GetLocalization().Privacy(); }
    std::string GetAcceptText() const { return UserConsentLanguage::Trim(GetLocalization().Accept()); }

    std::vector<UserConsentLanguage> localizations;
    std::string currentLanguage;
    std::size_t currentLanguageIndex = 0;

private:
    // Picks the device's language, falling back to English.
    void Enable();
};

} // namespace stopgo::consent

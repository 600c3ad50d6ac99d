#pragma once

#include <string>
#include <string_view>

namespace stopgo::consent {

// One language of the GDPR window's texts.
struct UserConsentLanguage {
    static constexpr const char* PlaceholderCompany = "<companyname>";
    static constexpr const char* ThaiIso = "th";
    static constexpr const char* HebrewIso = "iw-IL";
    static constexpr const char* HindiIso = "hi";
    static constexpr const char* ArabicIso = "ar";

    std::string languageIso;
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;

    template <class V> void Fields(V& v) {
        v("languageIso", languageIso);
        v("GDPRDescription", GDPRDescription);
        v("GDPRAcceptButton", GDPRAcceptButton);
        v("GDPRHeader", GDPRHeader);
        v("GDPRTermsButton", GDPRTermsButton);
        v("GDPRPrivacyButton", GDPRPrivacyButton);
    }

    // Texts in reading order; the text layer shapes them and lays right-to-left scripts out.
    std::string Header() const;
    std::string Description(std::string_view companyName) const;
    std::string Terms() const;
    std::string Privacy() const;
    std::string Accept() const;

    // The language part of an iso code ("pt" of "pt-br").
    static std::string FallbackIso(std::string_view iso);
    bool GoesOverflow() const { return IsArabic() || IsHebrew(); }
    bool IsArabic() const { return languageIso == ArabicIso; }
    bool IsHebrew() const { return languageIso == HebrewIso; }
    bool IsHindi() const { return languageIso == HindiIso; }
    bool IsThai() const { return languageIso == ThaiIso; }

    // A button label of 18 characters or more breaks at its last blank.
    static std::string ButtonText(std::string_view text);
    // The Arabic description's line breaks: before the company name, after a long company name and
    // before the first tah. Positions that are not in the text are skipped; never throws.
    static std::string ArabicDescriptionLines(std::string_view text, std::string_view companyName);
    static std::string Trim(std::string_view text);
};

} // namespace stopgo::consent

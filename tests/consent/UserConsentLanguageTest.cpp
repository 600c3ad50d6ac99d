/*
 * Checks how consent texts are chosen and shaped for display. A small JSON list is loaded under
 * different device locales to see which entry wins, and later SetLanguage calls switch or keep
 * that choice. The remaining tests cover the text helpers, which break long button labels, fill in
 * the company name and place line breaks in the Arabic description.
 */
#include "consent/UserConsentLanguage.h"
#include "consent/GDPRWindowController.h"
#include "consent/UserConsentLocalization.h"
#include "platform/device/Device.h"

#include <gtest/gtest.h>

namespace stopgo::test {
namespace {

using consent::UserConsentLanguage;
using consent::UserConsentLocalization;

// The order matters: pt-PT stands before pt-BR, so a Portuguese locale with another region gets
// "Portugal". The blanks around "English" check that the header is trimmed.
constexpr const char* kLanguages = R"({"localizations": [
  {"languageIso": "en-US", "GDPRHeader": " English "},
  {"languageIso": "pt-PT", "GDPRHeader": "Portugal"},
  {"languageIso": "pt-BR", "GDPRHeader": "Brasil"},
  {"languageIso": "iw-IL", "GDPRHeader": "Hebrew"}
]})";

TEST(UserConsentLanguageTest, TheDeviceLanguagePicksTheEntryWithFallbacks) {
    struct Case {
        platform::DeviceLocale locale;
        const char* header;
    };
    const Case cases[] = {
        {{"pt", "BR"}, "Brasil"},   {{"PT", "br"}, "Brasil"},  // letter case does not matter
        {{"pt", "AO"}, "Portugal"},                            // the first entry of the language
        {{"iw", "IL"}, "Hebrew"},   {{"de", "DE"}, "English"}, // nothing fits: English
        {{"en", ""}, "English"},
    };
    for (const Case& c : cases) {
        // The locale is set before the texts are loaded, and they are loaded anew for each row, so
        // no earlier choice carries over.
        platform::Device::SetLocale(c.locale);
        const auto texts = UserConsentLocalization::FromJsonText(kLanguages, "test");
        ASSERT_NE(texts, nullptr);
        EXPECT_EQ(texts->GetGDPRHeaderLocalized(), c.header) << c.locale.Name();
    }
}

TEST(UserConsentLanguageTest, SetLanguageSwitchesOnlyToAKnownLanguage) {
    platform::Device::SetLocale({"en", "US"});
    auto texts = UserConsentLocalization::FromJsonText(kLanguages, "test");
    EXPECT_TRUE(texts->SetLanguage("IW-il"));
    // Matching ignores letter case, and the current language is reported in lower case.
    EXPECT_EQ(texts->CurrentLanguage(), "iw-il");
    EXPECT_TRUE(texts->GetIsHebrew());
    EXPECT_TRUE(texts->IsOverflowRequired());
    // A refused switch leaves the previous language in place, so the texts are still Hebrew
    // afterwards.
    EXPECT_FALSE(texts->SetLanguage("ja-JP"));
    EXPECT_TRUE(texts->GetIsHebrew());
    // A list without entries gives no object at all, so callers have to check for null.
    EXPECT_EQ(UserConsentLocalization::FromJsonText(R"({"localizations": []})", "test"), nullptr);
}

TEST(UserConsentLanguageTest, LongButtonTextsBreakAtTheirLastBlank) {
    EXPECT_EQ(UserConsentLanguage::ButtonText("Terms and Privacy"), "Terms and Privacy");    // 17
    EXPECT_EQ(UserConsentLanguage::ButtonText("Terms and Privacy!"), "Terms and\nPrivacy!"); // 18
    EXPECT_EQ(UserConsentLanguage::ButtonText("Nutzungsbedingungen"), "Nutzungsbedingungen");
    // Here the last blank is the trailing one. No break is left inside the text and the end is
    // trimmed, whereas the same words without that blank do break.
    EXPECT_EQ(UserConsentLanguage::ButtonText("Politique de confidentialité "),
              "Politique de confidentialité");
    EXPECT_EQ(UserConsentLanguage::ButtonText("Politique de confidentialité"),
              "Politique de\nconfidentialité");
    // This undoes a break: the newline and the blank after it become a single blank, and the ends
    // are trimmed.
    EXPECT_EQ(consent::GDPRWindowController::ToOneLine("Terms and\n Privacy "), "Terms and Privacy");
}

TEST(UserConsentLanguageTest, TheDescriptionNamesTheCompany) {
    UserConsentLanguage english{"en-US", "  <companyname> asks; <companyname> thanks. ", "", "", "", ""};
    EXPECT_EQ(english.Description("StopGo"), "StopGo asks; StopGo thanks.");
}

TEST(UserConsentLanguageTest, ArabicLineBreaksNeverLeaveTheText) {
    // The breaks go before the company name, after a long one, and before the first tah.
    const std::string text = "مرحبًا! StopGo Games تستخدم طبقًا";
    struct Case {
        const char* name;
        std::string input;
        std::string company;
        std::string expected;
    };
    // A break is put in front of an existing blank, so the next line starts with that blank. The
    // twelve-character name gets a break after it, the four-character one doesn't. A name or tah
    // at the very start gets no break before it, and an empty name adds none of its own.
    const Case cases[] = {
        {"long name", text, "StopGo Games", "مرحبًا!\n StopGo Games\n تستخدم\n طبقًا"},
        {"short name", "مرحبًا! Stop تستخدم", "Stop", "مرحبًا!\n Stop تستخدم"},
        {"name at the start", "StopGo Games تستخدم", "StopGo Games", "StopGo Games\n تستخدم"},
        {"name missing", "تستخدم", "Zed", "تستخدم"},
        {"empty name", "تستخدم طبقًا", "", "تستخدم\n طبقًا"},
        {"empty text", "", "StopGo Games", ""},
        {"tah first", "طيب", "", "طيب"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserConsentLanguage::ArabicDescriptionLines(c.input, c.company), c.expected) << c.name;
    }
}

} // namespace
} // namespace stopgo::test

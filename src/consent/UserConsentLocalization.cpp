/*
 * Reads the GDPR texts from JSON and chooses the language they are shown in. Load fetches the
 * asset's text and hands it to FromJsonText, which builds the object and lets Enable choose by the
 * device's locale; SetLanguage can change the choice later through the same lookup in Find. An
 * object built this way has at least one language and an index inside the list, which
 * GetLocalization relies on because it does no check of its own.
 */
#include "consent/UserConsentLocalization.h"

#include "consent/ConsentLog.h"
#include "platform/core/Resources.h"
#include "platform/device/Device.h"
#include "platform/json/JsonRead.h"
#include "platform/json/JsonText.h"

#include <algorithm>
#include <cctype>

namespace stopgo::consent {

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Receives the top-level JSON object; its list moves into the real object only once it has proved
// non-empty.
struct LocalizationRecord {
    std::vector<UserConsentLanguage> localizations;
    template <class V> void Fields(V& v) { v("localizations", localizations); }
};

} // namespace

std::unique_ptr<UserConsentLocalization> UserConsentLocalization::Load(std::string_view relPath) {
    const auto text = platform::Resources::LoadText(relPath);
    if (!text) {
        ConsentLog::LogError("Can't find User Consent Localization under Resources folder!");
        return nullptr;
    }
    return FromJsonText(*text, relPath);
}

std::unique_ptr<UserConsentLocalization> UserConsentLocalization::FromJsonText(std::string_view text,
                                                                               std::string_view source) {
    const auto json = platform::JsonText::Parse(text);
    if (!json || !json->is_object()) {
        ConsentLog::LogError(std::string(source) + ": the consent localization is not a JSON object");
        return nullptr;
    }
    LocalizationRecord record;
    platform::JsonRead::Value(*json, record, platform::JsonPath(source));
    if (record.localizations.empty()) {
        ConsentLog::LogError(std::string(source) + ": the consent localization has no language");
        return nullptr;
    }
    auto localization = std::make_unique<UserConsentLocalization>();
    localization->localizations = std::move(record.localizations);
    localization->Enable();
    return localization;
}

std::string UserConsentLocalization::GetLanguageIso() {
    const platform::DeviceLocale locale = platform::Device::Locale();
    // Hebrew goes by its older code "iw", as the phone platforms report it.
    std::string code = locale.Language == "he" ? std::string("iw") : locale.Language;
    // Language "he" with country "IL" gives "iw-IL", returned as "iw-il"; without a country the
    // code is "iw" alone.
    if (!locale.Country.empty()) {
        code += "-" + locale.Country;
    }
    ConsentLog::Log("Device language: " + code);
    const std::string iso = Lower(code);
    ConsentLog::Log("Lang ISO " + iso);
    return iso;
}

const UserConsentLanguage* UserConsentLocalization::Find(std::string_view code) const {
    const std::string lower = Lower(code);
    for (const auto& entry : localizations) {
        if (Lower(entry.languageIso) == lower) {
            return &entry;
        }
    }
    // With entries "en-US" and "pt-BR", the code "pt-PT" has no exact match and is cut to "pt",
    // which finds "pt-BR". List order decides between several entries of one language.
    const std::string language = UserConsentLanguage::FallbackIso(lower);
    for (const auto& entry : localizations) {
        if (UserConsentLanguage::FallbackIso(entry.languageIso) == language) {
            return &entry;
        }
    }
    return nullptr;
}

bool UserConsentLocalization::SetLanguage(std::string_view code) {
    const UserConsentLanguage* entry = Find(code);
    if (!entry) {
        return false;
    }
    // Keeps the requested code, not the entry's: after "pt-PT" this reads "pt-pt" even when the
    // "pt-BR" entry was chosen.
    currentLanguage = Lower(code);
    // entry points into the vector's own storage, so the subtraction gives its index.
    currentLanguageIndex = static_cast<std::size_t>(entry - localizations.data());
    return true;
}

void UserConsentLocalization::Enable() {
    const std::string code = GetLanguageIso();
    if (SetLanguage(code)) {
        return;
    }
    ConsentLog::LogError("Can't find language with iso " + code + "!");
    // The lookup also accepts another English entry, such as "en-GB". Without any English the
    // first entry is used, which needs a non-empty list.
    if (!SetLanguage(EnglishIso)) {
        currentLanguage = Lower(localizations.front().languageIso);
        currentLanguageIndex = 0;
    }
}

} // namespace stopgo::consent

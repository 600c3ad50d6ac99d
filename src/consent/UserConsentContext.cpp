/*
 * Keeps the player's consent answers in Prefs and saves right after each change, so no answer
 * waits for a later save. For the GDPR and ATT questions, having been answered means that a key
 * exists. The consent form's answer is a UTC time instead, written by FormatAnswerTime and read
 * back by ParseAnswerTime, so that it can expire. These two must change together, or stored
 * answers become unreadable and CmpEverShown deletes them.
 */
#include "consent/UserConsentContext.h"

#include "consent/ConsentLog.h"
#include "platform/core/Clock.h"
#include "platform/core/Prefs.h"

#include <charconv>
#include <cstdio>

namespace stopgo::consent {

using platform::Prefs;

namespace {
void SaveNow() {
    Prefs::Save();
}

// Reads exactly `digits` digits at text[pos]; false otherwise.
bool Digits(std::string_view text, std::size_t& pos, std::size_t digits, int& out) {
    if (pos + digits > text.size()) {
        return false;
    }
    const char* first = text.data() + pos;
    // from_chars stops at the first character that cannot belong to the number, so for "5/" it
    // ends one short and the field is refused; pos moves only on success.
    const auto [end, ec] = std::from_chars(first, first + digits, out);
    if (ec != std::errc() || end != first + digits) {
        return false;
    }
    pos += digits;
    return true;
}

bool Expect(std::string_view text, std::size_t& pos, char c) {
    if (pos >= text.size() || text[pos] != c) {
        return false;
    }
    ++pos;
    return true;
}
} // namespace

bool UserConsentContext::GdprConsent() const {
    return Prefs::GetInt(PrefsConsentKey, 0) > 0;
}

void UserConsentContext::SetGdprConsent(bool consent) {
    if (consent) {
        Prefs::SetInt(PrefsConsentKey, 1);
    } else {
        // Refusal removes the key instead of storing 0, so GdprEverAnswered is then false, as if
        // the question had never been put.
        Prefs::DeleteKey(PrefsConsentKey);
    }
    SaveNow();
}

bool UserConsentContext::GdprEverAnswered() const {
    return Prefs::HasKey(PrefsConsentKey);
}

bool UserConsentContext::AttEverAnswered() const {
    return Prefs::HasKey(PrefsAttKey);
}

void UserConsentContext::SetAttAnswered() {
    Prefs::SetInt(PrefsAttKey, 1);
    SaveNow();
}

void UserConsentContext::SetCmpAnswered() {
    Prefs::SetString(PrefsCmpKey, FormatAnswerTime(platform::Clock::UtcNowSeconds()));
    SaveNow();
}

void UserConsentContext::ResetCmpAnswered() {
    Prefs::DeleteKey(PrefsCmpKey);
    SaveNow();
}

bool UserConsentContext::CmpEverShown() {
    const std::string stored = Prefs::GetString(PrefsCmpKey);
    if (stored.empty()) {
        return false;
    }
    const auto answered = ParseAnswerTime(stored);
    if (!answered) {
        ConsentLog::LogWarning("Stored consent-form answer time \"" + stored +
                               "\" is unreadable; it is deleted.");
        ResetCmpAnswered();
        return false;
    }
    // The fraction of a day is kept: 129600 seconds are 1.5 days. An expired answer is only
    // reported as not shown; its key stays.
    const double days = static_cast<double>(platform::Clock::UtcNowSeconds() - *answered) / 86400.0;
    return days < kCmpAnswerValidDays;
}

bool UserConsentContext::IsTermsPrivacyVersionMatch(std::string_view version) const {
    const std::string stored = Prefs::GetString(PrefsTermsPrivacyVersion);
    // An empty stored text matches nothing, not even an empty version, so a missing record cannot
    // pass for acceptance.
    return !stored.empty() && stored == version;
}

void UserConsentContext::SaveTermsPrivacyVersion(std::string_view version) {
    Prefs::SetString(PrefsTermsPrivacyVersion, version);
    SaveNow();
}

void UserConsentContext::SaveVersionOfFerrowAsCurrent() {
    Prefs::SetString(PrefsFerrowVersion, _version);
    SaveNow();
    ConsentLog::Log("Save current version of Ferrow: " + _version + "!");
}

std::string UserConsentContext::FormatAnswerTime(std::int64_t utcSeconds) {
    const std::tm t = platform::Clock::ToUtc(utcSeconds);
    // Six ints of at most 11 characters, five separators and the ending zero need 72 characters,
    // so 80 are enough for whatever the fields hold.
    char text[80];
    std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", t.tm_mon + 1, t.tm_mday,
                  t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
    return text;
}

std::optional<std::int64_t> UserConsentContext::ParseAnswerTime(std::string_view text) {
    std::size_t pos = 0;
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    // The fields are read from left to right, each moving pos on, and the last test refuses text
    // after the seconds.
    if (!Digits(text, pos, 2, month) || !Expect(text, pos, '/') || !Digits(text, pos, 2, day) ||
        !Expect(text, pos, '/') || !Digits(text, pos, 4, year) || !Expect(text, pos, ' ') ||
        !Digits(text, pos, 2, hour) || !Expect(text, pos, ':') || !Digits(text, pos, 2, minute) ||
        !Expect(text, pos, ':') || !Digits(text, pos, 2, second) || pos != text.size()) {
        return std::nullopt;
    }
    // 04/31 gets through here, because 31 is the limit whatever the month; the round trip below
    // turns it into 05/01 and refuses it.
    if (month < 1 || month > 12 || day < 1 || day > 31 || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    std::tm t{};
    t.tm_year = year - 1900;
    t.tm_mon = month - 1;
    t.tm_mday = day;
    t.tm_hour = hour;
    t.tm_min = minute;
    t.tm_sec = second;
    const std::int64_t seconds = platform::Clock::FromUtc(t);
    // 02/31 would roll over into March: not a date.
    if (platform::Clock::ToUtc(seconds).tm_mday != day) {
        return std::nullopt;
    }
    return seconds;
}

} // namespace stopgo::consent

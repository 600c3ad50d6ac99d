#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stopgo::consent {

// The consent answers kept in the preferences, and this run's consent state.
class UserConsentContext {
public:
    static constexpr int CmpConsentUnknown = 0;
    static constexpr int CmpConsentNotRequired = 1;
    static constexpr int CmpConsentRequired = 2;
    static constexpr int CmpConsentObtained = 3;
    static constexpr const char* PrefsConsentKey = "cons";
    static constexpr const char* PrefsAttKey = "consatt";
    static constexpr const char* PrefsCmpKey = "conscmp";
    static constexpr const char* PrefsFerrowVersion = "consver";
    static constexpr const char* PrefsTermsPrivacyVersion = "constpver";
    // A consent-form answer counts for this many days.
    static constexpr double kCmpAnswerValidDays = 30.0;

    explicit UserConsentContext(std::string version) : _version(std::move(version)) {}

    // The consent-form status of this run (CmpConsent...).
    int CmpConsentStatus = CmpConsentUnknown;

    bool CmpInitializationError() const { return _cmpInitializationError; }
    void SetCmpInitializationError(bool error) { _cmpInitializationError = error; }
    bool IsGpp() const { return _isGpp; }
    void SetIsGpp(bool gpp) { _isGpp = gpp; }
    bool IsAttShownThisTime() const { return _isAttShownThisTime; }
    bool IsGdprShownThisTime() const { return _isGdprShownThisTime; }
    bool IsCmpShownThisTime() const { return _isCmpShownThisTime; }
    void SetAttShownThisTime() { _isAttShownThisTime = true; }
    void SetGdprShownThisTime() { _isGdprShownThisTime = true; }
    void SetCmpShownThisTime() { _isCmpShownThisTime = true; }

    // The GDPR window was accepted in the start-up flow; false deletes the stored answer.
    bool GdprConsent() const;
    void SetGdprConsent(bool consent);
    bool GdprEverAnswered() const;
    bool AttEverAnswered() const;
    void SetAttAnswered();
    // Records now (UTC) as the time of the last consent-form answer; ResetCmpAnswered forgets it.
    void SetCmpAnswered();
    void ResetCmpAnswered();
    // A consent-form answer less than 30 days old is on record. A stored time that does not read
    // as one is deleted.
    bool CmpEverShown();

    bool IsTermsPrivacyVersionMatch(std::string_view version) const;
    void SaveTermsPrivacyVersion(std::string_view version);
    void SaveVersionOfFerrowAsCurrent();
    const std::string& Version() const { return _version; }

    // "MM/dd/yyyy HH:mm:ss" of a UTC time, and back (nullopt for anything else).
    static std::string FormatAnswerTime(std::int64_t utcSeconds);
    static std::optional<std::int64_t> ParseAnswerTime(std::string_view text);

private:
    std::string _version;
    bool _cmpInitializationError = false;
    bool _isGpp = false;
    bool _isAttShownThisTime = false;
    bool _isGdprShownThisTime = false;
    bool _isCmpShownThisTime = false;
};

} // namespace stopgo::consent

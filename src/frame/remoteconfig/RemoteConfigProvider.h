#pragma once

#include "frame/remoteconfig/IRemoteConfigProvider.h"

#include <functional>
#include <map>
#include <string>

namespace stopgo::frame {

class IRemoteConfigBackend;
class IStaticDataService;

// Answers remote-configuration reads: from the fetched caches once FetchRemoteValues has run, else
// from the defaults of the settings asset (looked up at each read, so it follows the static data).
// Before the fetch, and for ever after a failed one, the defaults stay in force.
class RemoteConfigProvider final : public IRemoteConfigProvider {
public:
    static constexpr const char* kAbTestNameKey = "ABTestName";
    static constexpr const char* kAbTestGroupKey = "ABTestGroup";
    static constexpr const char* kAbGroupUserProperty = "ab_group";

    explicit RemoteConfigProvider(IStaticDataService& staticDataService);

    std::string AbGroupName() const override;
    bool GetBool(std::string_view name) const override;
    double GetDouble(std::string_view name) const override;
    std::string GetString(std::string_view name) const override;

    // Called once per run by the SDK loader when the fetched values are activated, before it marks
    // the fetch completed. Caches one value per default name (the back end's where it has one and
    // it reads as the default's type, else the default; a value that does not read is logged), then
    // checks the A/B group: a pair that differs from the stored one fires Hub.TrackAbGroup "remove"
    // (unless the stored pair was unset) and "add", and is stored in the preferences; the user
    // property "ab_group" is set to AbGroupName in every case. Later calls are logged and ignored.
    void FetchRemoteValues(IRemoteConfigBackend& backend);
    bool HasFetchedValues() const { return _hasFetched; }

    const std::string& ABTestName() const { return _abTestName; }
    const std::string& ABTestGroup() const { return _abTestGroup; }

private:
    void CheckAbGroup(IRemoteConfigBackend& backend);

    IStaticDataService& _staticDataService;
    std::map<std::string, bool, std::less<>> _cachedBooleanValues;
    std::map<std::string, double, std::less<>> _cachedNumberValues;
    std::map<std::string, std::string, std::less<>> _cachedStringValues;
    std::string _abTestName;
    std::string _abTestGroup;
    bool _hasFetched = false;
};

} // namespace stopgo::frame

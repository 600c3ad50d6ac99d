/*
 * Resolves a read in two steps, first the cache for its type and then the authored default, and
 * fills the three caches in one pass at the fetch. That pass walks the authored defaults, not the
 * back end's values, so a remote name without a default of the requested type cannot be read. It
 * ends by settling the A/B pair against the preferences. Until then the pair holds its default
 * texts, whatever the preferences contain.
 */
#include "frame/remoteconfig/RemoteConfigProvider.h"

#include "frame/hub/Hub.h"
#include "frame/remoteconfig/IRemoteConfigBackend.h"
#include "frame/remoteconfig/RemoteConfigValues.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/core/Prefs.h"

#include <algorithm>
#include <cctype>
#include <optional>

namespace stopgo::frame {

namespace {
// The back end's boolean texts, case-insensitive, as the remote-configuration SDK reads them.
std::optional<bool> ReadBool(std::string_view text) {
    std::string lower(text);
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can have for bytes outside ASCII.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* yes : {"1", "true", "t", "yes", "y", "on"}) {
        if (lower == yes) {
            return true;
        }
    }
    // The empty text counts as false, so an empty fetched value replaces a default of true without
    // an error line.
    for (const char* no : {"0", "false", "f", "no", "n", "off", ""}) {
        if (lower == no) {
            return false;
        }
    }
    // Texts such as "2" or " true" end up here, since spaces are not trimmed; the caller then logs
    // the text and keeps the default.
    return std::nullopt;
}

void LogUnreadable(std::string_view name, std::string_view text, std::string_view type) {
    platform::Log::Error("[RemoteConfig] fetched \"" + std::string(name) + "\" = \"" + std::string(text) +
                         "\" is not a " + std::string(type) + "; the default stays");
}

// A stored or fetched A/B value; unset and empty read as "undefined".
std::string OrUndefined(std::string value) {
    return value.empty() ? std::string(RemoteConfigValues::DefaultABTestName) : value;
}
} // namespace

RemoteConfigProvider::RemoteConfigProvider(IStaticDataService& staticDataService)
    : _staticDataService(staticDataService), _abTestName(RemoteConfigValues::DefaultABTestName),
      _abTestGroup(RemoteConfigValues::DefaultABTestGroup) {}

std::string RemoteConfigProvider::AbGroupName() const {
    return _abTestName + ":" + _abTestGroup;
}

bool RemoteConfigProvider::GetBool(std::string_view name) const {
    // The test is for presence, not for the value, so a cached false is an answer and does not
    // fall through to the default.
    if (const auto it = _cachedBooleanValues.find(name); it != _cachedBooleanValues.end()) {
        return it->second;
    }
    const auto* record = _staticDataService.SettingsStaticData().RemoteConfigValues.FindBool(name);
    return record ? record->Value : false;
}

double RemoteConfigProvider::GetDouble(std::string_view name) const {
    if (const auto it = _cachedNumberValues.find(name); it != _cachedNumberValues.end()) {
        return it->second;
    }
    const auto* record = _staticDataService.SettingsStaticData().RemoteConfigValues.FindNumber(name);
    return record ? record->Value : 0.0;
}

std::string RemoteConfigProvider::GetString(std::string_view name) const {
    if (const auto it = _cachedStringValues.find(name); it != _cachedStringValues.end()) {
        return it->second;
    }
    const auto* record = _staticDataService.SettingsStaticData().RemoteConfigValues.FindString(name);
    return record ? record->DefaultText() : std::string();
}

void RemoteConfigProvider::FetchRemoteValues(IRemoteConfigBackend& backend) {
    if (_hasFetched) {
        platform::Log::Error("[RemoteConfig] FetchRemoteValues called again; the first fetch's values stay");
        return;
    }
    // Set before the work starts, so a nested call, for instance from a TrackAbGroup listener, is
    // turned away above. HasFetchedValues is therefore already true while the caches are still
    // filling.
    _hasFetched = true;
    const RemoteConfigValues& defaults = _staticDataService.SettingsStaticData().RemoteConfigValues;
    for (const auto& record : defaults.DefaultBooleanValues) {
        bool value = record.Value;
        if (const auto text = backend.GetValue(record.Name)) {
            if (const auto fetched = ReadBool(*text)) {
                value = *fetched;
            } else {
                LogUnreadable(record.Name, *text, "boolean");
            }
        }
        // The default is cached too when nothing usable was fetched, which freezes it: later
        // changes to the static data no longer reach this name. If a name is listed twice,
        // try_emplace keeps the first entry.
        _cachedBooleanValues.try_emplace(record.Name, value);
    }
    for (const auto& record : defaults.DefaultNumberValues) {
        double value = record.Value;
        if (const auto text = backend.GetValue(record.Name)) {
            if (const auto fetched = platform::NumberText::ParseDouble(*text)) {
                value = *fetched;
            } else {
                LogUnreadable(record.Name, *text, "number");
            }
        }
        _cachedNumberValues.try_emplace(record.Name, value);
    }
    for (const auto& record : defaults.DefaultStringValues) {
        const auto text = backend.GetValue(record.Name);
        // Any text is a valid string, so an empty fetched one replaces the default, and there is
        // no unreadable case to log.
        _cachedStringValues.try_emplace(record.Name, text ? *text : record.DefaultText());
    }
    // Comes after the caches are filled, so a listener that reads remote values while the group
    // events fire gets the fetched ones.
    CheckAbGroup(backend);
}

void RemoteConfigProvider::CheckAbGroup(IRemoteConfigBackend& backend) {
    const std::string storedGroup = OrUndefined(platform::Prefs::GetString(kAbTestGroupKey));
    const std::string storedName = OrUndefined(platform::Prefs::GetString(kAbTestNameKey));
    const std::string fetchedName = OrUndefined(backend.GetValue(kAbTestNameKey).value_or(""));
    const std::string fetchedGroup = OrUndefined(backend.GetValue(kAbTestGroupKey).value_or(""));

    // The stored pair goes in first because AbGroupName is built from these members, and "remove"
    // has to fire while they still name the old group. With A:1 stored and A:2 fetched, "remove"
    // sees A:1 and "add" sees A:2.
    _abTestName = storedName;
    _abTestGroup = storedGroup;
    if (storedName != fetchedName || storedGroup != fetchedGroup) {
        if (storedName != RemoteConfigValues::DefaultABTestName ||
            storedGroup != RemoteConfigValues::DefaultABTestGroup) {
            Data::Hub::TrackAbGroup.Fire("remove");
        }
        // A fetch without a pair also counts as a change when one was stored: "add" then fires
        // with the undefined texts, and those are what gets saved.
        _abTestName = fetchedName;
        _abTestGroup = fetchedGroup;
        // Both preferences are written before "add" fires, so its listeners find the new pair
        // there as well as in the members.
        platform::Prefs::SetString(kAbTestNameKey, _abTestName);
        platform::Prefs::SetString(kAbTestGroupKey, _abTestGroup);
        Data::Hub::TrackAbGroup.Fire("add");
    }
    backend.SetUserProperty(kAbGroupUserProperty, AbGroupName());
}

} // namespace stopgo::frame

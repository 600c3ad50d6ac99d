/*
 * In-memory implementations of the interfaces that the game flow reads its configuration,
 * settings, save requests and running level from. A test writes the public fields directly and the
 * code under test reads them back through the interface, so a change is visible at the next call
 * without any load or fetch step.
 */
#pragma once

#include "frame/remoteconfig/IRemoteConfigProvider.h"
#include "frame/state/ISaveRequestHandler.h"
#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/SettingsStaticData.h"
#include "gameplay/flow/IRunningLevel.h"

#include <map>
#include <string>
#include <string_view>

namespace stopgo::gameplay::testing {

// Remote values by name, as the fetched caches would hold them.
class FakeRemoteConfig final : public frame::IRemoteConfigProvider {
public:
    // std::less<> lets find take the string_view as it is, without building a std::string for each
    // lookup.
    std::map<std::string, double, std::less<>> numbers;
    std::map<std::string, bool, std::less<>> bools;
    std::map<std::string, std::string, std::less<>> strings;

    std::string AbGroupName() const override { return "undefined:undefined"; }
    bool GetBool(std::string_view name) const override {
        const auto it = bools.find(name);
        // A name that was not set reads as false, just as the getters below give 0.0 or an empty
        // string, so a test sets only the values it cares about.
        return it != bools.end() && it->second;
    }
    double GetDouble(std::string_view name) const override {
        const auto it = numbers.find(name);
        return it != numbers.end() ? it->second : 0.0;
    }
    std::string GetString(std::string_view name) const override {
        const auto it = strings.find(name);
        return it != strings.end() ? it->second : std::string();
    }
};

// The settings asset as a test sets it up; the other assets keep their code defaults.
class FakeStaticData final : public frame::IStaticDataService {
public:
    frame::SettingsStaticData settings;

    // Returns a reference to the field, so the fake has to outlive whoever keeps it.
    const frame::SettingsStaticData& SettingsStaticData() const override { return settings; }
    void Load() override {}
};

class CountingSaveRequests final : public frame::ISaveRequestHandler {
public:
    void RequestSave() override { ++requests; }
    int requests = 0;
};

// The running level as the states see it.
struct FakeRunningLevel final : IRunningLevel {
    types::LevelType type = types::LevelType::Normal;
    frame::LevelConfig config;
    bool hasCountdown = false;
    float countdown = 120.f;
    bool expired = false;

    types::LevelType LevelType() const override { return type; }
    // Never null; the pointer leads into this object and is valid as long as it is.
    const frame::LevelConfig* CurrentLevelConfig() const override { return &config; }
    bool HasLevelCountdownTimer() const override { return hasCountdown; }
    // Answers 120 by default even when hasCountdown is false; the two fields are independent.
    float GetLevelCountdownTimerDuration() const override { return countdown; }
    bool IsCountdownTimerExpired() const override { return expired; }
};

} // namespace stopgo::gameplay::testing

#pragma once

#include "platform/json/Json.h"
#include "platform/json/JsonPath.h"
#include "platform/json/JsonRead.h"

#include <cstdint>
#include <filesystem>
#include <string_view>
#include <vector>

namespace stopgo::platform {

// What the SDK stand-ins answer: dev_settings.json in the data folder, one JSON object with a
// section per stand-in ("network", "games", "ads", ...). A missing file, section or key means the
// stand-in's default, and every default is success. The debug options lay overrides on top.
// Main thread only.
class DevSettings {
public:
    static constexpr const char* kFileName = "dev_settings.json";
    // Refresh looks at the file at most this often, in seconds of real time.
    static constexpr double kRefreshIntervalSeconds = 1.0;

    // Reads <dataDir>/dev_settings.json and watches that file from now on. A missing file gives the
    // defaults silently; one that cannot be read or is not a JSON object gives the defaults and one
    // error line.
    static void Load(const std::filesystem::path& dataDir);
    // Re-reads the watched file when it changed (modification time, size or inode), looking at most
    // once per kRefreshIntervalSeconds of Time::RealTimeSinceStartup. The stand-ins call it from
    // their Tick, so a developer can switch answers while the game runs.
    static void Refresh();

    // The named section as a JSON object, overrides applied; an empty object when there is none (a
    // section that is not an object is logged once per read of the file). Transient: valid until
    // the next Load, Refresh that re-reads, or override change.
    static const Json& Section(std::string_view name);

    // The named section as a record: missing keys keep T's defaults, a value of the wrong type keeps
    // its default with an error line naming the key, and a key T does not have (a typo) gets a
    // warning. Logs on every call, so callers cache the result per Revision().
    template <JsonRecordType T>
    static T Read(std::string_view name) {
        T record{};
        const Json& section = Section(name);
        JsonRead::Value(section, record, JsonPath(kFileName).Key(name));
        KeyCollector known;
        record.Fields(known);
        WarnUnknownKeys(name, section, known.keys);
        return record;
    }

    // Changes whenever what Section answers may have changed; never repeats within a process, so a
    // cached revision stays safe across StaticReset.
    static std::uint64_t Revision();

    // Sets section.key to value over whatever the file says, until ClearOverrides; kept across
    // re-reads of the file (debug options, tests).
    static void SetOverride(std::string_view section, std::string_view key, Json value);
    static void ClearOverrides();

private:
    struct KeyCollector {
        std::vector<std::string_view> keys;
        template <class F>
        void operator()(std::string_view key, F&) {
            keys.push_back(key);
        }
    };

    static void WarnUnknownKeys(std::string_view name, const Json& section,
                                const std::vector<std::string_view>& known);
};

} // namespace stopgo::platform

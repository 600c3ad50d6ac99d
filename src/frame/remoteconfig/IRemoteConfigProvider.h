#pragma once

#include "platform/json/JsonPath.h"
#include "platform/json/JsonRead.h"
#include "platform/json/JsonText.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace stopgo::frame {

// Remote-configuration values by name (ordinal): the fetched value once the fetch has completed,
// else the default authored in the settings asset, else the type's empty value. Main thread only.
class IRemoteConfigProvider {
public:
    virtual ~IRemoteConfigProvider() = default;

    // ABTestName + ":" + ABTestGroup; "undefined:undefined" before a fetch.
    virtual std::string AbGroupName() const = 0;
    virtual bool GetBool(std::string_view name) const = 0;     // false when unknown
    virtual double GetDouble(std::string_view name) const = 0; // 0 when unknown
    // Empty when unknown (the game tells an unknown text and an empty one apart nowhere).
    virtual std::string GetString(std::string_view name) const = 0;

    // GetDouble truncated toward zero. A value beyond the int range is clamped to it and a NaN reads
    // 0, each with an error line naming the value.
    int GetInt(std::string_view name) const;
    // GetDouble as float; a finite value beyond the float range is clamped (error line), a NaN reads 0.
    float GetFloat(std::string_view name) const;

    // GetString(name) read as a record T (keys = field names), starting from T's defaults. An empty
    // text gives defaultValue; text that is not a JSON object logs "Error parsing JSON (<name>): ..."
    // and gives defaultValue. So does any value of the wrong type anywhere in it: a record with one
    // list element left out would pair the lists' remaining entries wrongly.
    template <class T> T GetJson(std::string_view name, const T& defaultValue) const {
        const std::string text = GetString(name);
        if (text.empty()) {
            return defaultValue;
        }
        const auto parsed = platform::JsonText::Parse(text);
        if (!parsed || !parsed->is_object()) {
            LogJsonError(name, parsed ? "not a JSON object" : "not valid JSON");
            return defaultValue;
        }
        const std::string context = "remote value " + std::string(name);
        T record{};
        const std::uint64_t problemsBefore = platform::JsonRead::ProblemsSoFar();
        platform::JsonRead::Value(*parsed, record, platform::JsonPath(context));
        if (platform::JsonRead::ProblemsSoFar() != problemsBefore) {
            LogJsonError(name, "a value has the wrong type; the default is used for the whole value");
            return defaultValue;
        }
        return record;
    }

private:
    static void LogJsonError(std::string_view name, std::string_view message);
};

} // namespace stopgo::frame

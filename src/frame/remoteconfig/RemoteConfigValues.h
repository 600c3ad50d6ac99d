#pragma once

#include "frame/remoteconfig/BooleanConfigValue.h"
#include "frame/remoteconfig/NumberConfigValue.h"
#include "frame/remoteconfig/StringConfigValue.h"

#include <string_view>
#include <vector>

namespace stopgo::frame {

// The defaults of every remote-configuration name, authored in the settings asset. Names are unique
// within each list and compared ordinally; a lookup takes the first record of a name.
struct RemoteConfigValues {
    static constexpr std::string_view DefaultABTestName = "undefined";
    static constexpr std::string_view DefaultABTestGroup = "undefined";

    std::vector<BooleanConfigValue> DefaultBooleanValues;
    std::vector<NumberConfigValue> DefaultNumberValues;
    std::vector<StringConfigValue> DefaultStringValues;

    const BooleanConfigValue* FindBool(std::string_view name) const {
        return Find(DefaultBooleanValues, name);
    }
    const NumberConfigValue* FindNumber(std::string_view name) const {
        return Find(DefaultNumberValues, name);
    }
    const StringConfigValue* FindString(std::string_view name) const {
        return Find(DefaultStringValues, name);
    }

    // Loads the text of every string default with a TextFile; a file that cannot be loaded is logged
    // (naming the default and the path) and Value stays the default.
    void LoadTextFiles();

    bool operator==(const RemoteConfigValues&) const = default;

    template <class V> void Fields(V& v) {
        v("_defaultBooleanValues", DefaultBooleanValues);
        v("_defaultNumberValues", DefaultNumberValues);
        v("_defaultStringValues", DefaultStringValues);
    }

private:
    template <class T> static const T* Find(const std::vector<T>& list, std::string_view name) {
        for (const auto& record : list) {
            if (record.Name == name) {
                return &record;
            }
        }
        return nullptr;
    }
};

} // namespace stopgo::frame

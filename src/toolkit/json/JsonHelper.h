#pragma once

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonPath.h"
#include "platform/json/JsonRead.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonWrite.h"

#include <string>
#include <string_view>
#include <vector>

namespace stopgo::toolkit::Data {

// Writes and reads a JSON array as the record layer does objects: wrapped in an object with one field
// "Items" ({"Items":[...]}), the form the level loop store keeps in the preferences. Elements are any
// type the record layer reads and writes (records with Fields(), numbers, strings, ...).
class JsonHelper {
public:
    template <class T> struct Wrapper {
        std::vector<T> Items;

        template <class V> void Fields(V& v) { v("Items", Items); }
    };

    // Compact text, or indented by four spaces when prettyPrint is set; floats in their shortest form.
    template <class T> static std::string ToJson(const std::vector<T>& array, bool prettyPrint = false) {
        platform::Json value = platform::Json::object(); // the Wrapper's form, without copying the array
        value.emplace("Items", platform::JsonWrite::Value(array));
        if (!prettyPrint) {
            return platform::JsonText::Write(value);
        }
        return value.dump(4, ' ', false, platform::Json::error_handler_t::replace);
    }

    // The Items of a wrapper text. Text that is not JSON, not an object or without an "Items" array
    // gives an empty array and one error line naming the context; an element of the wrong type is
    // logged and left out, the others are kept.
    template <class T>
    static std::vector<T> FromJson(std::string_view json, std::string_view context = "JsonHelper") {
        const auto parsed = platform::JsonText::Parse(json);
        if (!parsed) {
            LogFailure(context, "not valid JSON");
            return {};
        }
        if (!parsed->is_object()) {
            LogFailure(context, "not a JSON object");
            return {};
        }
        const auto items = parsed->find("Items");
        if (items == parsed->end() || !items->is_array()) {
            LogFailure(context, "no \"Items\" array");
            return {};
        }
        std::vector<T> out;
        platform::JsonRead::Value(*items, out, platform::JsonPath(context).Key("Items"));
        return out;
    }

private:
    static void LogFailure(std::string_view context, std::string_view what) {
        platform::Log::Error("[JsonHelper] " + std::string(context) + ": " + std::string(what) +
                             "; using an empty array");
    }
};

} // namespace stopgo::toolkit::Data

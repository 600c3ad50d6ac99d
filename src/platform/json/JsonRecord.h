#pragma once

#include "platform/core/Log.h"
#include "platform/json/Json.h"
#include "platform/json/JsonPath.h"
#include "platform/json/JsonRead.h"
#include "platform/json/JsonText.h"
#include "platform/json/JsonWrite.h"

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::platform {

// Every saved or packaged record goes through here: a struct with Fields() (see JsonRecordType) to
// and from compact JSON text. Reading never throws: what cannot be read keeps the fallback, with an
// error line naming the context (a file name, "saved record").
class JsonRecord {
public:
    // Compact text, keys in declaration order, floats in shortest float form.
    template <JsonRecordType T>
    static std::string Write(const T& record) {
        return JsonText::Write(JsonWrite::Value(record));
    }

    // The record in text. Starts from fallback, so a missing key keeps the fallback's field (pass
    // T{} for the declared defaults); text that is not JSON, or not an object, gives the fallback
    // and one error line.
    template <JsonRecordType T>
    static T Read(std::string_view text, const T& fallback, std::string_view context) {
        const auto parsed = JsonText::Parse(text);
        if (!parsed) {
            Log::Error("[Json] " + std::string(context) +
                       ": not valid JSON (or nested too deep); using defaults");
            return fallback;
        }
        T record = fallback;
        if (!JsonRead::Value(*parsed, record, JsonPath(context))) {
            return fallback;
        }
        return record;
    }

    // The record in text read over current, for parameter texts that change only what they name: a
    // key present replaces current's field (a field of the wrong type keeps it, with an error line
    // at context), the others keep theirs. None when the text is not a JSON object, with "the
    // <context> text is not a JSON object" in *problem (when given) and nothing logged, so the
    // caller decides how to report it.
    template <JsonRecordType T>
    static std::optional<T> ReadOver(std::string_view text, const T& current, std::string_view context,
                                     std::string* problem = nullptr) {
        const auto parsed = JsonText::Parse(text);
        if (!parsed || !parsed->is_object()) {
            if (problem != nullptr) {
                *problem = "the " + std::string(context) + " text is not a JSON object";
            }
            return std::nullopt;
        }
        T record = current;
        JsonRead::Value(*parsed, record, JsonPath(context));
        return record;
    }

    // The same at value level, for records inside other JSON and for any field type.
    template <class T>
    static Json ToJson(const T& value) {
        return JsonWrite::Value(value);
    }
    template <class T>
    static bool FromJson(const Json& json, T& out, std::string_view context = {}) {
        return JsonRead::Value(json, out, JsonPath(context));
    }
};

} // namespace stopgo::platform

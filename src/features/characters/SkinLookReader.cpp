/*
 * Reads skin looks from the catalogue's JSON text and returns one entry for each skin that names a
 * model template. ReadCatalogue finds the skin list and hands each skin to ReadEntry, which gets
 * the appearance from ReadLook and the small value readers. Problems are logged with their JSON
 * path and cost as little as possible: a bad value keeps its default, a bad accessory part is
 * dropped, and a skin without a look gets the plain one. Only text without a usable skin list
 * yields nothing at all.
 */
#include "features/characters/SkinLookReader.h"

#include "platform/core/Log.h"
#include "platform/json/JsonRead.h"
#include "platform/json/JsonText.h"

#include <array>
#include <charconv>
#include <optional>
#include <utility>

namespace stopgo::features {

namespace {
using platform::Json;
using platform::JsonPath;
using platform::JsonRead;
using platform::Log;
using platform::PrimitiveType;

// Names are matched exactly, including case. Keep the array size in step with the list: a size too
// large would add pairs with an empty name, which an empty shape name in the JSON would then
// match.
constexpr std::array<std::pair<std::string_view, PrimitiveType>, 9> kShapes{{
    {"Cube", PrimitiveType::Cube},
    {"Sphere", PrimitiveType::Sphere},
    {"Cylinder", PrimitiveType::Cylinder},
    {"Capsule", PrimitiveType::Capsule},
    {"Plane", PrimitiveType::Plane},
    {"Quad", PrimitiveType::Quad},
    {"Cone", PrimitiveType::Cone},
    {"Torus", PrimitiveType::Torus},
    {"RoundedBox", PrimitiveType::RoundedBox},
}};

void Error(const JsonPath& at, std::string_view problem) {
    Log::Error("[Skins] " + at.ToString() + ": " + std::string(problem));
}

// Each reader below: a missing key leaves out untouched and succeeds; a value of the wrong form
// is logged and fails.
bool ReadShape(const Json& object, std::string_view key, PrimitiveType& out, const JsonPath& at) {
    if (!object.contains(key)) {
        return true;
    }
    std::string name;
    if (!JsonRead::Field(object, key, name, at)) {
        return false;
    }
    for (const auto& [shapeName, shape] : kShapes) {
        if (shapeName == name) {
            out = shape;
            return true;
        }
    }
    Error(at.Key(key), "unknown shape '" + name + "'");
    // Reached only when no name matched, so out still holds the caller's default.
    return false;
}

bool ReadVector(const Json& object, std::string_view key, glm::vec3& out, const JsonPath& at) {
    if (!object.contains(key)) {
        return true;
    }
    std::vector<float> xyz;
    if (!JsonRead::Field(object, key, xyz, at)) {
        return false;
    }
    // The count is checked before out is written, so a list of two or four numbers leaves the
    // default whole rather than half replaced.
    if (xyz.size() != 3) {
        Error(at.Key(key), "expected [x, y, z]");
        return false;
    }
    out = {xyz[0], xyz[1], xyz[2]};
    return true;
}

// Turns "#RRGGBB" or "#RRGGBBAA" into channels from 0 to 1, or returns nothing for any other form.
// "#FF8000" gives 1, about 0.502 and 0.
std::optional<glm::vec4> ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') {
        return std::nullopt;
    }
    // Starting from ones makes a colour without alpha digits opaque, since the loop then never
    // reaches the fourth channel.
    glm::vec4 color{1.f};
    // The pairs start at 1, 3 and 5, plus 7 when there is alpha. The length test above guarantees
    // that each pair is complete.
    for (std::size_t i = 0; 1 + 2 * i < text.size(); ++i) {
        const char* first = text.data() + 1 + 2 * i;
        unsigned value = 0;
        const auto [end, error] = std::from_chars(first, first + 2, value, 16);
        // from_chars stops quietly at the first character that is no hex digit, so "1G" would read
        // as 1. Checking the end as well refuses it.
        if (error != std::errc() || end != first + 2) {
            return std::nullopt;
        }
        color[static_cast<glm::length_t>(i)] = static_cast<float>(value) / 255.f;
    }
    return color;
}

bool ReadColor(const Json& object, std::string_view key, glm::vec4& out, const JsonPath& at) {
    if (!object.contains(key)) {
        return true;
    }
    std::string text;
    if (!JsonRead::Field(object, key, text, at)) {
        return false;
    }
    const auto color = ParseColor(text);
    if (!color) {
        Error(at.Key(key), "expected a colour \"#RRGGBB\" or \"#RRGGBBAA\", got '" + text + "'");
        return false;
    }
    out = *color;
    return true;
}

std::optional<SkinLook::Part> ReadPart(const Json& part, const JsonPath& at) {
    if (!part.is_object()) {
        Error(at, "an accessory part must be an object; left out");
        return std::nullopt;
    }
    SkinLook::Part out;
    // The chain stops at the first bad value, so the values after it are not checked. One bad
    // value drops the entire part, because a part with a default position or size would sit
    // wrongly on the body.
    const bool ok = ReadShape(part, "Shape", out.Shape, at) &&
                    ReadVector(part, "Position", out.Position, at) &&
                    ReadVector(part, "Scale", out.Scale, at) && ReadVector(part, "Euler", out.Euler, at) &&
                    ReadColor(part, "Color", out.Color, at);
    if (!ok) {
        Error(at, "accessory part left out");
        return std::nullopt;
    }
    return out;
}

// The result of the read is not passed on; ReadEntry tests the text it needs for being empty
// instead.
std::string Text(const Json& object, std::string_view key) {
    std::string text;
    JsonRead::Field(object, key, text);
    return text;
}

void ReadEntry(const Json& entry, const JsonPath& at, std::vector<SkinLookReader::Entry>& out) {
    if (entry.is_null()) {
        return; // an empty catalogue entry
    }
    if (!entry.is_object()) {
        Error(at, "a skin entry must be an object; left out");
        return;
    }
    SkinLookReader::Entry read{Text(entry, "Id"), Text(entry, "ModelTemplate"), {}};
    // A model is registered under its template name, so a skin without one is left out, while a
    // missing look below is only logged.
    if (read.ModelTemplate.empty()) {
        Error(at, "skin '" + read.SkinId + "' names no ModelTemplate; no model registered for it");
        return;
    }
    if (const auto look = entry.find("Look"); look != entry.end()) {
        read.Look = SkinLookReader::ReadLook(*look, at.Key("Look"));
    } else {
        // The entry is still added, with the look's defaults, so the template name gets a model.
        Error(at, "skin '" + read.SkinId + "' has no Look; it wears the plain model");
    }
    out.push_back(std::move(read));
}
} // namespace

SkinLook SkinLookReader::ReadLook(const Json& look, const JsonPath& at) {
    SkinLook out;
    if (!look.is_object()) {
        Error(at, "a look must be an object; the plain model is used");
        return out;
    }
    // The results are ignored on purpose: each reader leaves its default in place on failure, so
    // one bad colour does not cost the skin its shape or its other colours.
    ReadShape(look, "Body", out.Body, at);
    ReadVector(look, "BodyScale", out.BodyScale, at);
    ReadColor(look, "BodyColor", out.BodyColor, at);
    ReadColor(look, "LimbColor", out.LimbColor, at);
    ReadColor(look, "EyeColor", out.EyeColor, at);
    if (const auto parts = look.find("Accessory"); parts != look.end()) {
        const JsonPath partsAt = at.Key("Accessory");
        if (!parts->is_array()) {
            Error(partsAt, "expected an array of parts");
            // Body and colours have been read by now and are kept; only the accessory is missing.
            return out;
        }
        for (std::size_t i = 0; i < parts->size(); ++i) {
            // A part that fails is skipped and the rest are kept in order. The logged index is the
            // one in the JSON, not the one in the resulting list.
            if (auto part = ReadPart((*parts)[i], partsAt.Index(i))) {
                out.Accessory.push_back(*part);
            }
        }
    }
    return out;
}

std::vector<SkinLookReader::Entry> SkinLookReader::ReadCatalogue(std::string_view text,
                                                                 std::string_view file) {
    const JsonPath root(file);
    const auto json = platform::JsonText::Parse(text);
    // The pointer is null if the text did not parse or its root is not an object, and the next
    // step narrows it to the skin list, so one test covers all three failures. It points into
    // json, which must stay alive until the entries are read.
    const Json* list = json && json->is_object() ? &*json : nullptr;
    if (list) {
        const auto it = list->find("_characterList");
        list = it != list->end() && it->is_object() ? &*it : nullptr;
    }
    if (!list) {
        Error(root, "not a skin catalogue (no _characterList object); no skin models registered");
        return {};
    }
    const JsonPath listAt = root.Key("_characterList");
    std::vector<Entry> entries;
    // The default skin stands apart from the others in the JSON, and its entry comes first in the
    // result when it has one.
    if (const auto it = list->find("DefaultCharacter"); it != list->end()) {
        ReadEntry(*it, listAt.Key("DefaultCharacter"), entries);
    }
    if (const auto it = list->find("Characters"); it != list->end() && it->is_array()) {
        const JsonPath skinsAt = listAt.Key("Characters");
        // Null entries add nothing but still take up an index, so positions in the result can
        // differ from those in the catalogue; match by SkinId instead.
        for (std::size_t i = 0; i < it->size(); ++i) {
            ReadEntry((*it)[i], skinsAt.Index(i), entries);
        }
    }
    return entries;
}

} // namespace stopgo::features

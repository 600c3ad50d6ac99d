/*
 * Turns level text into a LevelData record and back, deciding which faults refuse the whole level
 * and which cost only a part of it. Read parses the text, fills a fresh record from the JSON and
 * hands both to FatalProblem, whose non-empty answer ends the read with one error line. Only a
 * level that passes goes on to DropMisplaced, list by list, and to the check of the dotted range.
 * Nothing is kept between calls, and the caller's source name opens each error line.
 */
#include "gameplay/levels/LevelDataReader.h"

#include "platform/core/Log.h"
#include "platform/core/NumberText.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"

#include <cmath>
#include <glm/geometric.hpp>

namespace stopgo::gameplay {

namespace {
using platform::Log;

// The finite test is needed for NaN, which compares false with everything and would slip past the
// limit test alone. A component exactly at the limit passes.
bool InRange(const glm::vec3& v, float limit) {
    for (int i = 0; i < 3; ++i) {
        if (!std::isfinite(v[i]) || std::fabs(v[i]) > limit) {
            return false;
        }
    }
    return true;
}

// The sign is ignored, so a mirrored scale of -1 passes while 0 fails, being smaller than
// kMinScale.
bool ScaleInRange(const glm::vec3& scale) {
    for (int i = 0; i < 3; ++i) {
        const float size = std::fabs(scale[i]);
        if (!std::isfinite(size) || size < LevelDataReader::kMinScale || size > LevelDataReader::kMaxScale) {
            return false;
        }
    }
    return true;
}

std::string Text(const glm::vec3& v) {
    using platform::NumberText;
    return "(" + NumberText::FormatFloat(v.x) + ", " + NumberText::FormatFloat(v.y) + ", " +
           NumberText::FormatFloat(v.z) + ")";
}

// Drops the records of one list placed where no level can use them, with a line for each.
template <class Record>
void DropMisplaced(std::vector<Record>& records, const char* field, std::string_view source) {
    // Survivors are copied in their old order, and the list is replaced only after the loop, so
    // the index in an error line is the record's place in the file's list.
    std::vector<Record> kept;
    kept.reserve(records.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        const auto& r = records[i];
        // The first failing field is the one reported: a record with both a bad position and a bad
        // scale gives one line, about the position.
        const char* problem = !InRange(r.position, LevelDataReader::kMaxCoordinate)   ? "position"
                              : !InRange(r.rotation, LevelDataReader::kMaxCoordinate) ? "rotation"
                              : !ScaleInRange(r.scale)                                ? "scale"
                                                                                      : nullptr;
        if (problem == nullptr) {
            kept.push_back(r);
            continue;
        }
        // The names are compared as string_view, by content; comparing the char pointers would
        // compare addresses.
        const glm::vec3& value = std::string_view(problem) == "position"   ? r.position
                                 : std::string_view(problem) == "rotation" ? r.rotation
                                                                           : r.scale;
        Log::Error("[LevelFile] " + std::string(source) + ": " + field + "[" + std::to_string(i) + "] " +
                   problem + " " + Text(value) + " is out of range; the record is skipped");
    }
    records = std::move(kept);
}

// Why the level cannot be built, or empty when it can.
std::string FatalProblem(const platform::Json& json, const types::LevelData& level) {
    // An enum variable can hold a number that has no enumerator, so the value is tested against
    // the known types and printed as its number.
    if (level.levelType != types::LevelType::Normal && level.levelType != types::LevelType::Bonus &&
        level.levelType != types::LevelType::Challenge) {
        return "levelType " + std::to_string(static_cast<int>(level.levelType)) + " is no level type";
    }
    // This looks at the raw JSON because in the filled record a missing position can't be told
    // from one that holds the default value. An absent roadPoints key, or one that is not an
    // array, is not refused here.
    if (const auto points = json.find("roadPoints"); points != json.end() && points->is_array()) {
        for (std::size_t i = 0; i < points->size(); ++i) {
            const auto& point = (*points)[i];
            if (!point.is_object() || !point.contains("position")) {
                return "roadPoints[" + std::to_string(i) + "] has no position";
            }
        }
    }
    for (std::size_t i = 0; i < level.roadPoints.size(); ++i) {
        const auto& point = level.roadPoints[i];
        if (!InRange(point.position, LevelDataReader::kMaxCoordinate) ||
            !InRange(point.handleIn, LevelDataReader::kMaxCoordinate) ||
            !InRange(point.handleOut, LevelDataReader::kMaxCoordinate)) {
            return "roadPoints[" + std::to_string(i) + "] lies out of range " + Text(point.position);
        }
    }
    // Sums the straight distances between neighbouring points, leaving the handles out: (0,0,0),
    // (0,0,0), (3,4,0) give 0 + 5 = 5. The range check above has already ruled out NaN and
    // infinity, which would spoil the sum.
    float length = 0.f;
    for (std::size_t i = 1; i < level.roadPoints.size(); ++i) {
        length += glm::distance(level.roadPoints[i - 1].position, level.roadPoints[i].position);
    }
    // With no point or a single one there is no distance to measure, so such a road passes this
    // test.
    if (level.roadPoints.size() >= 2 && length < LevelDataReader::kMinRoadLength) {
        return "the road's points all lie in one place";
    }
    const struct {
        const char* field;
        std::size_t count;
    } lists[] = {
        {"roadPoints", level.roadPoints.size()},
        {"obstacles", level.obstacles.size()},
        {"objects", level.objects.size()},
        {"pickUpObjects", level.pickUpObjects.size()},
        {"interactableObjects", level.interactableObjects.size()},
    };
    // Exactly kMaxRecordsPerList records are accepted. The counts are taken before DropMisplaced
    // runs, so records that would be skipped later still count.
    for (const auto& list : lists) {
        if (list.count > LevelDataReader::kMaxRecordsPerList) {
            return std::string(list.field) + " has " + std::to_string(list.count) + " records (at most " +
                   std::to_string(LevelDataReader::kMaxRecordsPerList) + ")";
        }
    }
    return {};
}
} // namespace

std::optional<types::LevelData> LevelDataReader::Read(std::string_view text, std::string_view source) {
    const auto parsed = platform::JsonText::Parse(text);
    if (!parsed || !parsed->is_object()) {
        Log::Error("[LevelFile] " + std::string(source) +
                   (parsed ? ": not a JSON object" : ": not valid JSON (or nested too deep)") +
                   "; the level is not built");
        return std::nullopt;
    }
    types::LevelData level;
    // The record starts from its defaults, so a field the JSON does not supply properly keeps its
    // default value instead of failing the read.
    platform::JsonRecord::FromJson(*parsed, level, source);
    if (const std::string problem = FatalProblem(*parsed, level); !problem.empty()) {
        Log::Error("[LevelFile] " + std::string(source) + ": " + problem + "; the level is not built");
        return std::nullopt;
    }
    // A level may lose every record of these lists and still be returned; only FatalProblem
    // refuses a parsed level.
    DropMisplaced(level.obstacles, "obstacles", source);
    DropMisplaced(level.objects, "objects", source);
    DropMisplaced(level.pickUpObjects, "pickUpObjects", source);
    DropMisplaced(level.interactableObjects, "interactableObjects", source);
    // Either end may be unset. The order is compared only when both are set, and equal ends are
    // accepted: 0.2 to 0.8 stays, 0.8 to 0.2 is dropped. Both ends are cleared together, so half
    // of a bad range never remains.
    const auto& from = level.dottedExtrusionRangeFrom;
    const auto& to = level.dottedExtrusionRangeTo;
    if ((from.HasValue() && !std::isfinite(from.Value())) || (to.HasValue() && !std::isfinite(to.Value())) ||
        (from.HasValue() && to.HasValue() && from.Value() > to.Value())) {
        Log::Error("[LevelFile] " + std::string(source) + ": the dotted range " +
                   platform::NumberText::FormatFloat(from.Value()) + " to " +
                   platform::NumberText::FormatFloat(to.Value()) +
                   " is reversed or not finite; the road is drawn whole");
        level.dottedExtrusionRangeFrom = {};
        level.dottedExtrusionRangeTo = {};
    }
    return level;
}

std::string LevelDataReader::Write(const types::LevelData& level) {
    return platform::JsonRecord::Write(level);
}

} // namespace stopgo::gameplay

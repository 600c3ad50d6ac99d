/*
 * Holds the table that ties group names to their clips and play ranges, and writes such a table
 * out as JSON text. GroupBook supplies the entries and GroupsJson builds the text by hand, in the
 * order given, so the same table gives the same output.
 */
#include "GroupBook.h"

#include <charconv>

namespace stopgo::tools {

namespace {
// to_chars without a precision writes the shortest text that reads back as the same float, and
// ignores the locale: 0.6f becomes 0.6 and 1.f becomes 1.
std::string Number(float value) {
    char text[32];
    const auto end = std::to_chars(text, text + sizeof text, value).ptr;
    return std::string(text, end);
}

// Nothing is escaped, so a quote or backslash in a name would break the JSON.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
} // names are plain ASCII
} // namespace

// Values follow the field order of GroupEntry, and those left out stay at 1. Music sets only its
// volume range, so its pitch is fixed.
std::vector<GroupEntry> GroupBook() {
    return {
        {"Go", {"go"}},
        {"God_Mode", {"god_mode_start"}},
        {"God_Mode_Loop", {"god_mode_loop"}},
        {"God_Mode_End", {"god_mode_end"}},
        {"Suitcase_Opening", {"suitcase_open"}},
        {"Music", {"music_loop"}, 0.6f, 0.6f},
        {"Obstacle_Destroy", {"obstacle_destroy_1", "obstacle_destroy_2"}, 0.85f, 1.f, 0.92f, 1.08f},
        {"Obstacle_Hit", {"obstacle_hit"}},
        {"sfx_coins_collect", {"coin_pickup_1", "coin_pickup_2", "coin_pickup_3"}, 0.8f, 0.9f, 0.97f, 1.03f},
        {"Wheel_Arrow_Impact", {"wheel_arrow_tick"}, 0.7f, 0.8f, 0.95f, 1.05f},
        {"Wheel_Segment_Select", {"wheel_segment_win"}},
        {"Level_Complete", {"level_complete"}},
        {"Level_Failed", {"level_failed"}},
        {"hard_super_hard_levels", {"hard_level_start"}},
        {"Firework_Launch", {"firework_launch"}, 0.8f, 1.f, 0.9f, 1.1f},
        {"Firework_Burst", {"firework_burst"}, 0.7f, 0.9f, 0.85f, 1.15f},
        {"UI_Click", {"button_click"}},
        {"Reward", {"reward"}},
        {"Whoosh", {"whoosh"}, 1.f, 1.f, 0.9f, 1.1f},
        {"Countdown_Tick", {"countdown_tick"}},
        {"Unlock", {"unlock"}},
    };
}

std::string GroupsJson(const std::vector<GroupEntry>& groups) {
    std::string out = "{\"groups\": [\n";
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const GroupEntry& e = groups[g];
        out += "  {\"name\": " + Quoted(e.name) + ", \"clips\": [";
        for (std::size_t c = 0; c < e.clips.size(); ++c) {
            out += (c > 0 ? ", " : "") + Quoted(e.clips[c]);
        }
        out += "], \"volumeMin\": " + Number(e.volumeMin) + ", \"volumeMax\": " + Number(e.volumeMax) +
               ", \"pitchMin\": " + Number(e.pitchMin) + ", \"pitchMax\": " + Number(e.pitchMax) + "}";
        // JSON allows no comma after the last element, so the last group gets only a newline.
        out += g + 1 < groups.size() ? ",\n" : "\n";
    }
    return out + "]}\n";
}

} // namespace stopgo::tools

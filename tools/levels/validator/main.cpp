// Checks the shipped level set (see LevelSetValidator):
//     stopgo_level_validator --assets DIR [--table FILE] [--settings]
// FILE is a level table as the generator writes it; --settings also checks the level table inside
// DIR/StaticData/SettingsStaticData.json. Exits 1 when a check fails, listing every failure.
#include "LevelSetValidator.h"

#include "frame/staticdata/SettingsStaticData.h"
#include "platform/core/StaticReset.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"

#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

using namespace stopgo;

namespace {
// Prints the reason itself when it fails, so callers only need to stop.
std::optional<platform::Json> ReadJson(const std::filesystem::path& path) {
    // Binary mode hands the bytes to the parser unchanged, without newline translation.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "validator: cannot read %s\n", path.string().c_str());
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    auto json = platform::JsonText::Parse(text.str());
    // A valid array or bare number is refused as well, since both callers fill a record from named
    // fields.
    if (!json || !json->is_object()) {
        std::fprintf(stderr, "validator: %s is not a JSON object\n", path.string().c_str());
        return std::nullopt;
    }
    return json;
}
} // namespace

// Exit code 2 means a bad command line, 1 an unreadable JSON file or a failed check, and 0 that
// every check passed.
int main(int argc, char** argv) {
    std::filesystem::path assets;
    std::optional<std::filesystem::path> table;
    bool settings = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        // A flag that comes last without its value fails this test and falls through to the usage
        // message. The ++i consumes the value so it isn't read as a flag.
        if (flag == "--assets" && i + 1 < argc) {
            assets = argv[++i];
        } else if (flag == "--table" && i + 1 < argc) {
            table = argv[++i];
        } else if (flag == "--settings") {
            settings = true;
        } else {
            std::fprintf(stderr, "usage: %s --assets DIR [--table FILE] [--settings]\n", argv[0]);
            return 2;
        }
    }
    if (assets.empty()) {
        std::fprintf(stderr, "usage: %s --assets DIR [--table FILE] [--settings]\n", argv[0]);
        return 2;
    }
    // Done before the validator runs any game code, so that code starts from reset statics.
    platform::StaticReset::ResetAll();
    tools::levels::LevelSetValidator validator(assets);
    if (table) {
        const auto json = ReadJson(*table);
        if (!json) {
            return 1;
        }
        frame::LevelsMainConfig config;
        platform::JsonRecord::FromJson(*json, config, table->string());
        // The file name becomes the prefix of every failure about this table.
        validator.AddTable(table->filename().string(), std::move(config));
    }
    if (settings) {
        const auto json = ReadJson(assets / "StaticData/SettingsStaticData.json");
        if (!json) {
            return 1;
        }
        frame::SettingsStaticData data;
        platform::JsonRecord::FromJson(*json, data, "SettingsStaticData");
        validator.AddTable("SettingsStaticData", data.LevelsMainConfig);
    }
    // Tables have to be added before this call, which goes through them once.
    const bool ok = validator.Run();
    for (const auto& line : validator.Lines()) {
        std::printf("validator: %s\n", line.c_str());
    }
    // Results go to standard output, while usage and read errors go to standard error.
    for (const auto& failure : validator.Failures()) {
        std::printf("validator: FAIL %s\n", failure.c_str());
    }
    return ok ? 0 : 1;
}

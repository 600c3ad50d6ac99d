// Writes the shipped level set from the content rules of LevelGenerator and LevelTableGenerator:
//     stopgo_level_generator [--root DIR] [--normal N] [--bonus N] [--merge-settings]
// DIR is the repository (default: the current folder). It replaces every level file of
// assets/Levels/Normal/ and assets/Levels/Bonus/, writes the four template lists of assets/DataLists/
// and the level table to tools/levels/output/LevelsMainConfig.json. --merge-settings also puts the
// normal and bonus tables into assets/StaticData/SettingsStaticData.json, leaving the rest of that
// asset (the challenge table included) as it is. Run it by hand after changing the rules, then run the
// validator (ctest -R levels.validate) and commit the output.
#include "LevelGenerator.h"
#include "LevelTableGenerator.h"
#include "gameplay/content/LevelTemplates.h"
#include "gameplay/levels/LevelFile.h"
#include "platform/core/NumberText.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace fs = std::filesystem;
using namespace stopgo;
using stopgo::tools::levels::LevelGenerator;
using stopgo::tools::levels::LevelTableGenerator;

namespace {

bool WriteText(const fs::path& path, const std::string& text) {
    fs::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "generator: could not write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

// The indented form the static-data assets are authored in.
std::string Pretty(const platform::Json& value) {
    return value.dump(2, ' ', false, platform::Json::error_handler_t::replace) + "\n";
}

void RemoveLevelFiles(const fs::path& folder) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec)) {
        if (entry.path().extension() == ".json") {
            fs::remove(entry.path(), ec);
        }
    }
}

bool MergeIntoSettings(const fs::path& settingsPath, const frame::LevelsMainConfig& table) {
    std::ifstream in(settingsPath, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    auto settings = platform::JsonText::Parse(text.str());
    if (!settings || !settings->is_object()) {
        std::fprintf(stderr, "generator: %s is not a JSON object; nothing merged\n",
                     settingsPath.string().c_str());
        return false;
    }
    auto& levels = (*settings)["_levelsMainConfig"];
    if (!levels.is_object()) {
        levels = platform::Json::object();
    }
    const platform::Json written = platform::JsonRecord::ToJson(table);
    levels["_normalLevels"] = written["_normalLevels"];
    levels["_bonusLevels"] = written["_bonusLevels"];
    if (!levels.contains("_challengeLevels")) {
        levels["_challengeLevels"] = platform::Json::array();
    }
    return WriteText(settingsPath, Pretty(*settings));
}

} // namespace

int main(int argc, char** argv) {
    fs::path root = fs::current_path();
    int normal = 40;
    int bonus = 6;
    bool merge = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view flag = argv[i];
        const bool hasValue = i + 1 < argc;
        if (flag == "--root" && hasValue) {
            root = argv[++i];
        } else if (flag == "--normal" && hasValue) {
            normal = platform::NumberText::ParseInt(argv[++i]).value_or(normal);
        } else if (flag == "--bonus" && hasValue) {
            bonus = platform::NumberText::ParseInt(argv[++i]).value_or(bonus);
        } else if (flag == "--merge-settings") {
            merge = true;
        } else {
            std::fprintf(stderr, "usage: %s [--root DIR] [--normal N] [--bonus N] [--merge-settings]\n",
                         argv[0]);
            return 2;
        }
    }
    const fs::path assets = root / "assets";
    RemoveLevelFiles(assets / gameplay::LevelFile::kNormalLevelsFolder);
    RemoveLevelFiles(assets / gameplay::LevelFile::kBonusLevelsFolder);
    bool ok = true;
    for (int n = 1; n <= normal; ++n) {
        ok = gameplay::LevelFile::SaveLevelData(LevelGenerator::Generate(types::LevelType::Normal, n),
                                                assets) &&
             ok;
    }
    for (int n = 1; n <= bonus; ++n) {
        ok = gameplay::LevelFile::SaveLevelData(LevelGenerator::Generate(types::LevelType::Bonus, n),
                                                assets) &&
             ok;
    }
    for (const auto& list : gameplay::LevelTemplates::DataLists()) {
        ok = WriteText(assets / "DataLists" / (list.name + ".json"),
                       Pretty(platform::JsonRecord::ToJson(list))) &&
             ok;
    }
    const auto table = LevelTableGenerator::Generate(normal, bonus);
    ok = WriteText(root / "tools/levels/output/LevelsMainConfig.json",
                   Pretty(platform::JsonRecord::ToJson(table))) &&
         ok;
    if (merge) {
        ok = MergeIntoSettings(assets / "StaticData/SettingsStaticData.json", table) && ok;
    }
    std::printf("generator: %d normal and %d bonus levels, 4 template lists, the level table%s\n", normal,
                bonus, merge ? " (merged into the settings)" : "");
    return ok ? 0 : 1;
}

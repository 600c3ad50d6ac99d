// Writes the game's packaged sounds: every clip of SoundBook as 16-bit mono 44.1 kHz WAV, and
// groups.json with the sound groups of GroupBook. The output is the same byte for byte on every
// run, so regenerating only changes the files whose recipe changed. Run by hand from the
// repository root after editing a recipe, then commit assets/sounds/:
//
//   cmake -S tools/soundgen -B /tmp/soundgen && cmake --build /tmp/soundgen &&
//   /tmp/soundgen/stopgo_soundgen assets/sounds
//
// (In the game's build tree the same program is tools/soundgen/stopgo_soundgen.)

#include "GroupBook.h"
#include "SoundBook.h"
#include "WavFile.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

using namespace stopgo::tools;

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output folder, normally assets/sounds>\n", argv[0]);
        return 2;
    }
    const std::filesystem::path out = argv[1];
    std::error_code ec;
    std::filesystem::create_directories(out, ec);

    std::set<std::string> written;
    std::uintmax_t totalBytes = 0;
    for (const SoundRecipe& recipe : SoundBook()) {
        Synth synth = recipe.build();
        synth.Normalize(recipe.peak);
        const auto path = out / (recipe.name + ".wav");
        if (!WavFile::WriteMono16(path, synth.ToPcm16())) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
        totalBytes += std::filesystem::file_size(path, ec);
        written.insert(recipe.name);
        std::printf("%-22s %6.3f s\n", recipe.name.c_str(), static_cast<double>(synth.Seconds()));
    }

    const auto groups = GroupBook();
    for (const GroupEntry& group : groups) {
        for (const std::string& clip : group.clips) {
            if (!written.contains(clip)) {
                std::fprintf(stderr, "group %s names clip %s, which no recipe makes\n", group.name.c_str(),
                             clip.c_str());
                return 1;
            }
        }
    }
    std::ofstream json(out / "groups.json", std::ios::binary | std::ios::trunc);
    json << GroupsJson(groups);
    if (!json) {
        std::fprintf(stderr, "cannot write %s\n", (out / "groups.json").c_str());
        return 1;
    }
    std::printf("%zu clips, %zu groups, %.1f KB\n", written.size(), groups.size(),
                static_cast<double>(totalBytes) / 1024.0);
    return 0;
}

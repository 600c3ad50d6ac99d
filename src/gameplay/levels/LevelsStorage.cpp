#include "gameplay/levels/LevelsStorage.h"

#include "platform/core/Resources.h"

#include <algorithm>
#include <filesystem>

namespace stopgo::gameplay {

void LevelsStorage::Load() {
    std::vector<TextAsset> files;
    for (const auto& path : platform::Resources::ListFolder(_folderPath)) {
        TextAsset asset;
        asset.name = std::filesystem::path(path).stem().string();
        // A missing text is reported by Resources; the reader reports the empty text with the name.
        asset.text = platform::Resources::LoadText(path).value_or(std::string());
        files.push_back(std::move(asset));
    }
    Load(std::move(files));
}

void LevelsStorage::Load(std::vector<TextAsset> files) {
    _files = std::move(files);
    std::stable_sort(_files.begin(), _files.end(), &LevelsStorage::FileNamesComparer);
}

bool LevelsStorage::FileNamesComparer(const TextAsset& a, const TextAsset& b) {
    // std::string's < compares char_traits<char>, which is by unsigned byte value: ordinal.
    return a.name < b.name;
}

} // namespace stopgo::gameplay

/*
 * Reads the template lists from their JSON assets and sorts them into kinds by name. LoadAll fills
 * the ids from the text and the name from the path, and KindOf later works on that name alone.
 */
#include "gameplay/levels/DataList.h"

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/json/JsonRecord.h"
#include "platform/json/JsonText.h"

#include <filesystem>

namespace stopgo::gameplay {

// The order of the tests decides names that fit several rules: "ObstaclesObjects" is an obstacle
// list, but "ObstacleObjects" lacks the plural and falls to Objects.
DataListKind DataList::KindOf(std::string_view name) {
    if (name.find("Obstacles") != std::string_view::npos) {
        return DataListKind::Obstacles;
    }
    if (name.find("Objects") != std::string_view::npos) {
        return DataListKind::Objects;
    }
    if (name.find("PickUp") != std::string_view::npos) {
        return DataListKind::PickUp;
    }
    if (name.find("Interactables") != std::string_view::npos) {
        return DataListKind::Interactables;
    }
    return DataListKind::None;
}

std::vector<DataList> DataList::LoadAll(std::string_view folder) {
    std::vector<DataList> lists;
    for (const auto& path : platform::Resources::ListFolder(folder)) {
        const auto text = platform::Resources::LoadText(path);
        if (!text) {
            continue; // Resources logged the path
        }
        const auto parsed = platform::JsonText::Parse(*text);
        if (!parsed || !parsed->is_object()) {
            platform::Log::Error("[DataList] " + path + ": not a JSON object; the list is left out");
            continue;
        }
        DataList list;
        platform::JsonRecord::FromJson(*parsed, list, path);
        // Folder and extension are cut off, so "DataLists/PickUps.json" becomes "PickUps".
        list.name = std::filesystem::path(path).stem().string();
        lists.push_back(std::move(list));
    }
    return lists;
}

} // namespace stopgo::gameplay

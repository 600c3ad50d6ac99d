#pragma once

#include "gameplay/levels/DataListKind.h"

#include <string>
#include <string_view>
#include <vector>

namespace stopgo::gameplay {

// A template list asset of "DataLists/": an ordered array of template ids, indexed by the template
// ids of the level files. Which records it serves follows from its name (KindOf).
struct DataList {
    std::string name;                 // the asset's name without extension; not part of the text
    std::vector<std::string> Objects; // template ids (platform::Templates), in id order

    template <class V> void Fields(V& v) { v("Objects", Objects); }

    // The first rule that matches the name, case-sensitive: "Obstacles", else "Objects", else
    // "PickUp", else "Interactables" (so "InteractableObjects" names a decoration list).
    static DataListKind KindOf(std::string_view name);

    // Every list asset of the folder, in name order; an unreadable asset is logged and left out.
    static std::vector<DataList> LoadAll(std::string_view folder = "DataLists");
};

} // namespace stopgo::gameplay

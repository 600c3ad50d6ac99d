#pragma once

#include "frame/staticdata/PopupData.h"

#include <vector>

namespace stopgo::frame {

// The popup templates by type; the first row of a type wins.
struct PopupsSettings {
    std::vector<PopupData> PopupsPrefabs;

    bool operator==(const PopupsSettings&) const = default;

    template <class V> void Fields(V& v) { v("_popupsPrefabs", PopupsPrefabs); }
};

} // namespace stopgo::frame

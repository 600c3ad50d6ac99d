#pragma once

#include "types/EScreenType.h"

#include <string>

namespace stopgo::frame {

// Which template builds a screen type.
struct ScreenData {
    types::EScreenType ScreenType = types::EScreenType::Unknown;
    std::string ScreenPrefab; // template id

    bool operator==(const ScreenData&) const = default;

    template <class V> void Fields(V& v) {
        v("ScreenType", ScreenType);
        v("ScreenPrefab", ScreenPrefab);
    }
};

} // namespace stopgo::frame

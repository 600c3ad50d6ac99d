#pragma once

#include "types/EPopupType.h"

#include <string>

namespace stopgo::frame {

// Which template builds a popup type.
struct PopupData {
    types::EPopupType PopupType = types::EPopupType::Unknown;
    std::string PopupPrefab; // template id

    bool operator==(const PopupData&) const = default;

    template <class V> void Fields(V& v) {
        v("PopupType", PopupType);
        v("PopupPrefab", PopupPrefab);
    }
};

} // namespace stopgo::frame

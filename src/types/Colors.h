#pragma once

#include "types/Color.h"

namespace stopgo::types {

// The pair of colours a skin shows: its body colour and its god-mode trail colour.
struct Colors {
    Color DefaultColor;
    Color GodModeColor;

    Colors() = default;
    Colors(const Color& defaultColor, const Color& godModeColor)
        : DefaultColor(defaultColor), GodModeColor(godModeColor) {}

    bool operator==(const Colors&) const = default;

    template <class V> void Fields(V& v) {
        v("DefaultColor", DefaultColor);
        v("GodModeColor", GodModeColor);
    }
};

} // namespace stopgo::types

#pragma once

namespace stopgo::types {

// An RGBA colour of four floats in 0..1, as the assets and material overrides carry it.
struct Color {
    float r = 0.f;
    float g = 0.f;
    float b = 0.f;
    float a = 0.f;

    bool operator==(const Color&) const = default;

    template <class V> void Fields(V& v) {
        v("r", r);
        v("g", g);
        v("b", b);
        v("a", a);
    }
};

} // namespace stopgo::types

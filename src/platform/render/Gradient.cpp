/*
 * Samples colour and alpha from two independent key lists and joins them into one RGBA value. The
 * constructors pass through SetKeys, which clamps and sorts both lists; Sample walks them in order
 * and relies on that. One mode governs both lists.
 */
#include "platform/render/Gradient.h"

#include <algorithm>

namespace stopgo::platform {

namespace {
// The get function picks the field to read, so one walk serves both key types. A key takes over
// exactly at its own time: with alpha 0 at time 0 and 1 at time 1, t = 0.25 reads 0.25 in Blend,
// while Fixed reads 0 until t reaches 1.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float t, GradientMode mode, Value fallback, Get get) {
    if (keys.empty()) {
        return fallback;
    }
    if (t <= keys.front().time) {
        return get(keys.front());
    }
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (t < keys[i].time) {
            const Key& a = keys[i - 1];
            if (mode == GradientMode::Fixed) {
                return get(a);
            }
            const Key& b = keys[i];
            const float span = b.time - a.time;
            const float u = span > 0.f ? (t - a.time) / span : 1.f;
            return get(a) + (get(b) - get(a)) * u;
        }
    }
    return get(keys.back());
}

// Clamping can make times equal, and the stable sort then keeps the given order: keys at 1.5 and
// 1.2 both move to 1, and the one given last is read at t = 1.
template <class Key> void Normalise(std::vector<Key>& keys) {
    for (auto& k : keys) {
        k.time = std::clamp(k.time, 0.f, 1.f);
    }
    std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}
} // namespace

Gradient::Gradient() : Gradient({{0.f, glm::vec3(1.f)}}, {{0.f, 1.f}}) {}

Gradient::Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    SetKeys(std::move(colors), std::move(alphas));
}

Gradient Gradient::Constant(glm::vec4 color) {
    return Gradient({{0.f, glm::vec3(color)}}, {{0.f, color.w}});
}

Gradient Gradient::TwoColors(glm::vec4 start, glm::vec4 end) {
    return Gradient({{0.f, glm::vec3(start)}, {1.f, glm::vec3(end)}}, {{0.f, start.w}, {1.f, end.w}});
}

void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    _colors = std::move(colors);
    _alphas = std::move(alphas);
    Normalise(_colors);
    Normalise(_alphas);
}

glm::vec4 Gradient::Evaluate(float t) const {
    t = std::clamp(t, 0.f, 1.f);
    const glm::vec3 rgb =
        Sample(_colors, t, _mode, glm::vec3(1.f), [](const GradientColorKey& k) { return k.color; });
    const float a = Sample(_alphas, t, _mode, 1.f, [](const GradientAlphaKey& k) { return k.alpha; });
    return {rgb, a};
}

} // namespace stopgo::platform

#pragma once

#include <glm/glm.hpp>

#include <vector>

namespace stopgo::platform {

struct GradientColorKey {
    float time = 0.f; // 0..1
    glm::vec3 color{1.f};
};

struct GradientAlphaKey {
    float time = 0.f; // 0..1
    float alpha = 1.f;
};

enum class GradientMode { Blend, Fixed };

// A colour gradient over 0..1 with separate colour and alpha keys, as engines author them: Blend
// interpolates between neighbouring keys, Fixed holds each key's value until the next key.
class Gradient {
public:
    Gradient(); // opaque white
    Gradient(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);

    static Gradient Constant(glm::vec4 color);
    static Gradient TwoColors(glm::vec4 start, glm::vec4 end);

    // Keys are sorted by time and their times clamped to 0..1; an empty list reads white / opaque.
    void SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas);
    const std::vector<GradientColorKey>& ColorKeys() const { return _colors; }
    const std::vector<GradientAlphaKey>& AlphaKeys() const { return _alphas; }

    GradientMode Mode() const { return _mode; }
    void SetMode(GradientMode mode) { _mode = mode; }

    // The colour at t (clamped to 0..1). Does not allocate.
    glm::vec4 Evaluate(float t) const;

private:
    std::vector<GradientColorKey> _colors;
    std::vector<GradientAlphaKey> _alphas;
    GradientMode _mode = GradientMode::Blend;
};

} // namespace stopgo::platform

/*
 * Draws the built-in sprites in memory and hands their RGBA bytes to the sprite atlas. Most shapes
 * are a distance function whose result Cover turns into alpha, so edges are smooth without
 * supersampling. AddBuiltIns supplies a shader for each sprite, and AddSprite runs it once per
 * pixel. Coordinates are pixels with y pointing down.
 */
#include "platform/ui/ProceduralSprites.h"

#include "platform/ui/SpriteAtlas.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <numbers>
#include <span>
#include <vector>

namespace stopgo::platform {

namespace {
constexpr int kShape = 64; // shapes are drawn at 64 x 64 pixels

// A picture from a colour-and-coverage function of the pixel centre, with (0, 0) at the top-left.
using Shader = std::function<glm::vec4(glm::vec2)>;

void AddSprite(const char* name, int w, int h, const Shader& shade, glm::vec4 border = {}) {
    // Four bytes per pixel, rows from the top down without gaps.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // Sampling at the pixel centre keeps shapes symmetric: on a 64-pixel row the samples
            // run from 0.5 to 63.5 around 32. Clamping keeps the byte conversion below within 0 to
            // 255.
            const glm::vec4 c =
                glm::clamp(shade(glm::vec2(x + 0.5f, y + 0.5f)), glm::vec4(0.f), glm::vec4(1.f));
            auto* px =
                rgba.data() +
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x)) * 4;
            for (int k = 0; k < 4; ++k) {
                px[k] = static_cast<std::uint8_t>(std::lround(c[k] * 255.f));
            }
        }
    }
    SpriteAtlas::Add(name, w, h, std::span<const std::uint8_t>(rgba), border);
}

// Coverage of a signed distance (negative inside), one pixel of anti-aliasing.
float Cover(float distance) {
    // A distance of -0.5 or less is opaque, 0 on the edge gives 0.5, and 0.5 or more is clear.
    return std::clamp(0.5f - distance, 0.f, 1.f);
}

float SegmentDistance(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
    const glm::vec2 ab = b - a;
    // The projection onto the line is held between the end points, which gives strokes round ends.
    // The points must differ, or this divides zero by zero.
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::length(p - (a + ab * t));
}

// Signed distance to a closed polygon (even-odd inside test).
float PolygonDistance(glm::vec2 p, std::span<const glm::vec2> poly) {
    float d = 1e9f;
    bool inside = false;
    // Starting j at the last point adds the closing edge from the last point to the first.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        d = std::min(d, SegmentDistance(p, poly[j], poly[i]));
        const glm::vec2 a = poly[i];
        const glm::vec2 b = poly[j];
        // Counts the edges crossed by a ray going right from p. The first test needs a and b on
        // different sides of p.y, so horizontal edges are skipped and the division never sees a
        // zero height.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside ? -d : d;
}

float RoundedBoxDistance(glm::vec2 p, glm::vec2 center, glm::vec2 half, float radius) {
    // Measures from an inner box shrunk by the radius, then takes the radius off again. In the
    // 64-pixel RoundedRect, (0.5, 32) gives q = (23.5, -8) and a distance of -0.5, while the
    // corner (0.5, 0.5) gives about 9.2 and stays clear.
    const glm::vec2 q = glm::abs(p - center) - half + radius;
    return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - radius;
}

// The colour stays white even at zero coverage, so interpolating between two such pixels changes
// only alpha.
glm::vec4 White(float coverage) {
    return {1.f, 1.f, 1.f, coverage};
}

// Paints top over bottom (straight alpha).
glm::vec4 Over(glm::vec4 top, glm::vec4 bottom) {
    const float a = top.w + bottom.w * (1.f - top.w);
    // Both layers are fully clear here, and the division below would be by zero.
    if (a <= 0.f) {
        return glm::vec4(0.f);
    }
    const glm::vec3 rgb = (glm::vec3(top) * top.w + glm::vec3(bottom) * bottom.w * (1.f - top.w)) / a;
    return {rgb, a};
}

std::array<glm::vec2, 10> StarPoints() {
    std::array<glm::vec2, 10> points{};
    // The centre sits a little below the middle because the top tip reaches 31 pixels up, but the
    // two lower tips reach only about 25 down.
    const glm::vec2 c(kShape * 0.5f, kShape * 0.53f);
    for (int i = 0; i < 10; ++i) {
        const float radius = i % 2 == 0 ? 31.f : 12.5f;
        // Starts straight up and steps 36 degrees, with even points on the outer radius and odd
        // ones on the inner.
        const float angle =
            -std::numbers::pi_v<float> / 2.f + static_cast<float>(i) * std::numbers::pi_v<float> / 5.f;
        points[static_cast<std::size_t>(i)] = c + radius * glm::vec2(std::cos(angle), std::sin(angle));
    }
    return points;
}
} // namespace

void ProceduralSprites::AddBuiltIns() {
    const glm::vec2 center(kShape * 0.5f);
    AddSprite("White", 4, 4, [](glm::vec2) { return glm::vec4(1.f); });
    AddSprite("Circle", kShape, kShape,
              [=](glm::vec2 p) { return White(Cover(glm::length(p - center) - 31.f)); });
    // A band 4 pixels to either side of radius 27, so it runs from 23 to 31 and shares its outer
    // edge with Circle.
    AddSprite("Ring", kShape, kShape,
              [=](glm::vec2 p) { return White(Cover(std::abs(glm::length(p - center) - 27.f) - 4.f)); });
    // Corners of radius 24 inside a 64-pixel square; slicing keeps 24 pixels on each side.
    AddSprite(
        "RoundedRect", kShape, kShape,
        [=](glm::vec2 p) { return White(Cover(RoundedBoxDistance(p, center, glm::vec2(32.f), 24.f))); },
        glm::vec4(24.f));
    AddSprite("Coin", kShape, kShape, [=](glm::vec2 p) {
        const float r = glm::length(p - center);
        const glm::vec4 rim(0.80f, 0.55f, 0.08f, Cover(r - 31.f));
        const glm::vec4 face(1.f, 0.80f, 0.20f, Cover(r - 25.f));
        // A thin ring from radius 17.5 to 20.5, inside the face.
        const glm::vec4 groove(0.85f, 0.62f, 0.12f, Cover(std::abs(r - 19.f) - 1.5f));
        // A spot of radius 5 centred at (24, 23), up and left of the middle, with at most 60%
        // opacity.
        const glm::vec4 shine(1.f, 0.95f, 0.65f,
                              0.6f * Cover(glm::length(p - center + glm::vec2(8.f, 9.f)) - 5.f));
        // Painted from the inside out: the rim is a full disc, and the face covers all but its
        // outer 6 pixels.
        return Over(shine, Over(groove, Over(face, rim)));
    });
    const auto star = StarPoints();
    AddSprite("Star", kShape, kShape, [=](glm::vec2 p) { return White(Cover(PolygonDistance(p, star))); });
    const std::array<glm::vec2, 7> arrow{{{4, 24}, {36, 24}, {36, 8}, {60, 32}, {36, 56}, {36, 40}, {4, 40}}};
    AddSprite("Arrow", kShape, kShape, [=](glm::vec2 p) { return White(Cover(PolygonDistance(p, arrow))); });
    AddSprite("Check", kShape, kShape, [](glm::vec2 p) {
        // The smaller of two stroke distances joins them into one shape, 11 pixels thick.
        const float d =
            std::min(SegmentDistance(p, {10, 33}, {25, 48}), SegmentDistance(p, {25, 48}, {54, 16}));
        return White(Cover(d - 5.5f));
    });
    AddSprite("Cross", kShape, kShape, [](glm::vec2 p) {
        const float d =
            std::min(SegmentDistance(p, {12, 12}, {52, 52}), SegmentDistance(p, {52, 12}, {12, 52}));
        return White(Cover(d - 5.5f));
    });
    // Alpha falls from about 0.99 in the top row to about 0.01 in the bottom one.
    AddSprite("Gradient", 4, kShape,
              [](glm::vec2 p) { return White(1.f - p.y / static_cast<float>(kShape)); });
}

} // namespace stopgo::platform

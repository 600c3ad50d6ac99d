/*
 * Draws seven icons from distance functions and puts them in the sprite atlas. Each shape gives a
 * point's signed distance to its outline in design units, negative inside, so min joins shapes,
 * max with a negated shape cuts a hole, and subtracting a constant grows the outline. EnsureAdded
 * looks up each name and, where it is absent, adds the pixels that Draw makes from the shape and
 * keeps for later calls.
 */
#include "ui/screens/common/ScreenIcons.h"

#include "platform/ui/SpriteAtlas.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <vector>

namespace stopgo::ui {

namespace {

constexpr float kDesign = 96.f; // the grid the shapes are drawn on, y down
constexpr float kPi = std::numbers::pi_v<float>;

using Shape = float (*)(glm::vec2);

float Circle(glm::vec2 p, glm::vec2 c, float r) {
    return glm::length(p - c) - r;
}

// Measures to the nearest point of the line from a to b, then takes off half the width, which
// gives a stroke with round ends. The two ends must differ, or the division is 0 / 0.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::length(p - (a + ab * t)) - width * 0.5f;
}

// Takes the smallest distance to the three edges and then applies the sign of the inside test.
float Triangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
    const std::array<glm::vec2, 3> v{a, b, c};
    float d = 1e9f;
    int positive = 0;
    for (std::size_t i = 0; i < 3; ++i) {
        const glm::vec2 e0 = v[i];
        const glm::vec2 e1 = v[(i + 1) % 3];
        const glm::vec2 edge = e1 - e0;
        const float t = std::clamp(glm::dot(p - e0, edge) / glm::dot(edge, edge), 0.f, 1.f);
        d = std::min(d, glm::length(p - (e0 + edge * t)));
        // Inside means on the same side of all three edges, whichever way the corners run.
        positive += (edge.x * (p.y - e0.y) - edge.y * (p.x - e0.x)) >= 0.f ? 1 : 0;
    }
    // A count of 1 or 2 means the point lies on different sides of the edges, so it is outside.
    return positive == 0 || positive == 3 ? -d : d;
}

// The cosine peaks eight times per turn, and the 0.25 threshold gives each tooth about 42% of its
// step. The final max cuts a hub hole of radius 14.
float Gear(glm::vec2 p) {
    const glm::vec2 c(48.f, 48.f);
    const glm::vec2 q = p - c;
    const float angle = std::atan2(q.y, q.x);
    // Eight teeth: the rim's radius steps up where the angle falls on a tooth.
    const float tooth = std::cos(angle * 8.f) > 0.25f ? 44.f : 34.f;
    const float body = glm::length(q) - tooth;
    return std::max(body, -Circle(p, c, 14.f));
}

float Clock(glm::vec2 p) {
    const glm::vec2 c(48.f, 52.f);
    // Taking the absolute value turns a circle into a band: radius 34 with 6 either way covers 28
    // to 40.
    const float ring = std::abs(glm::length(p - c) - 34.f) - 6.f;
    const float hands = std::min(Segment(p, c, {48.f, 30.f}, 8.f), Segment(p, c, {64.f, 60.f}, 8.f));
    const float knob =
        std::min(Segment(p, {48.f, 6.f}, {48.f, 14.f}, 10.f), Segment(p, {36.f, 6.f}, {60.f, 6.f}, 8.f));
    return std::min(std::min(ring, hands), knob);
}

float Play(glm::vec2 p) {
    // Subtracting 4 grows the triangle by 4 units on every side and rounds its corners.
    return Triangle(p, {28.f, 14.f}, {84.f, 48.f}, {28.f, 82.f}) - 4.f;
}

float Restart(glm::vec2 p) {
    const glm::vec2 c(48.f, 50.f);
    const glm::vec2 q = p - c;
    // An open ring from about 10 o'clock round to 12, with an arrow head at its start.
    const float angle = std::atan2(q.y, q.x);
    const float ring = std::abs(glm::length(q) - 30.f) - 7.f;
    // With y down, -pi/2 points to 12 o'clock and -0.85 pi (-153 degrees) to about 10, so the gap
    // spans 63 degrees. The huge distance there leaves just the arrow head in the min below.
    const bool inGap = angle < -kPi * 0.5f && angle > -kPi * 0.85f;
    const float arc = inGap ? 1e9f : ring;
    const float head = Triangle(p, {34.f, 4.f}, {60.f, 22.f}, {30.f, 36.f});
    return std::min(arc, head);
}

float Flame(glm::vec2 p) {
    const float body = Circle(p, {48.f, 62.f}, 26.f);
    const float tip = Triangle(p, {24.f, 58.f}, {52.f, 6.f}, {72.f, 58.f});
    const float core = Circle(p, {48.f, 70.f}, 11.f);
    // The core is cut last, so it opens a hole through both the round body and the tip.
    return std::max(std::min(body, tip), -core);
}

float Check(glm::vec2 p) {
    return std::min(Segment(p, {20.f, 50.f}, {40.f, 70.f}, 14.f),
                    Segment(p, {40.f, 70.f}, {78.f, 26.f}, 14.f));
}

// A gift box: the box, its lid and the ribbon's bow.
float Gift(glm::vec2 p) {
    const auto box = [](glm::vec2 q, glm::vec2 lo, glm::vec2 hi) {
        // Holds how far the point lies beyond the box on each axis. Outside, the positive parts
        // give the distance; inside, the larger negative part gives the depth to the nearest side.
        const glm::vec2 d = glm::max(lo - q, q - hi);
        return glm::length(glm::max(d, glm::vec2(0.f))) + std::min(std::max(d.x, d.y), 0.f);
    };
    const float body = box(p, {20.f, 44.f}, {76.f, 84.f});
    const float lid = box(p, {14.f, 30.f}, {82.f, 44.f});
    const float bow = std::min(Circle(p, {38.f, 20.f}, 10.f), Circle(p, {58.f, 20.f}, 10.f));
    // The ribbon is an 8-unit slit cut through lid and body, since an icon of one colour can show
    // it only as a gap.
    const float ribbon = box(p, {44.f, 30.f}, {52.f, 84.f});
    return std::max(std::min(std::min(body, lid), bow), -ribbon);
}

// Returns white pixels with the shape in their alpha, drawn on the slot's first use and kept in a
// static. The slot must be 0 to 6 and belong to one shape, because a filled slot is returned
// without looking at the shape.
const std::vector<std::uint8_t>& Draw(int slot, Shape shape) {
    static std::array<std::vector<std::uint8_t>, 7> drawn;
    auto& rgba = drawn[static_cast<std::size_t>(slot)];
    if (!rgba.empty()) {
        return rgba;
    }
    const int n = ScreenIcons::kSize;
    // Design units per pixel: 96 / 80 = 1.2. Adding 0.5 below samples pixel centres, so pixel 0 is
    // sampled at 0.6.
    const float scale = kDesign / static_cast<float>(n);
    rgba.resize(static_cast<std::size_t>(n * n * 4));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const glm::vec2 point((static_cast<float>(x) + 0.5f) * scale,
                                  (static_cast<float>(y) + 0.5f) * scale);
            // Dividing by scale turns the distance into pixels, so the edge blends over one pixel:
            // a point on the outline gets 0.5 (alpha 128), half a pixel inside gets 1 and half a
            // pixel outside gets 0.
            const float coverage = std::clamp(0.5f - shape(point) / scale, 0.f, 1.f);
            auto* px = rgba.data() + static_cast<std::size_t>((y * n + x) * 4);
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.f));
        }
    }
    return rgba;
}

} // namespace

void ScreenIcons::EnsureAdded() {
    struct Entry {
        const char* name;
        Shape shape;
    };
    // An entry's index is its slot in Draw, whose array also holds seven, so a new icon needs both
    // sizes raised.
    constexpr std::array<Entry, 7> kIcons{{{"Icon/Gear", Gear},
                                           {"Icon/Clock", Clock},
                                           {"Icon/Play", Play},
                                           {"Icon/Restart", Restart},
                                           {"Icon/Flame", Flame},
                                           {"Icon/Check", Check},
                                           {"Icon/Gift", Gift}}};
    for (std::size_t i = 0; i < kIcons.size(); ++i) {
        if (platform::SpriteAtlas::Find(kIcons[i].name)) {
            continue;
        }
        const auto& rgba = Draw(static_cast<int>(i), kIcons[i].shape);
        // The span views Draw's static buffer, which stays alive and unchanged after this call.
        platform::SpriteAtlas::Add(kIcons[i].name, kSize, kSize, std::span<const std::uint8_t>(rgba));
    }
}

} // namespace stopgo::ui

/*
 * Draws the icons from geometry instead of image files. Each icon function combines primitive
 * distances into one signed distance for a grid point; Draw samples that at every pixel, turns it
 * into alpha and caches the picture by name, and Add puts the picture into the atlas if the name
 * is absent. EnsureAdded runs this for the whole set. The cache outlives the atlas entries, so
 * adding icons again after a reset costs a copy and not a redraw.
 */
#include "ui/widgets/UiIcons.h"

#include "platform/ui/SpriteAtlas.h"

#include <glm/glm.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace stopgo::ui {

namespace {

using platform::SpriteAtlas;

constexpr float kDesign = 96.f; // the grid the shapes below are drawn on

// Shapes are signed distances (negative inside) on a 96 x 96 grid with y down.
using Shape = std::function<float(glm::vec2)>;

float Circle(glm::vec2 p, glm::vec2 c, float r) {
    return glm::length(p - c) - r;
}

// half is the full half-size with the corners included: the box is shrunk by r and the distance
// then grown by r. Half {30, 26} with r 6 still spans 60 x 52. r should not exceed the smaller
// half.
float RoundedBox(glm::vec2 p, glm::vec2 c, glm::vec2 half, float r) {
    const glm::vec2 q = glm::abs(p - c) - half + r;
    return glm::length(glm::max(q, 0.f)) + std::min(std::max(q.x, q.y), 0.f) - r;
}

// width is the full thickness, and clamping t to the ends gives the stroke round caps that reach
// width / 2 beyond a and b. The two points must differ, or the division is by zero.
float Segment(glm::vec2 p, glm::vec2 a, glm::vec2 b, float width) {
    const glm::vec2 ab = b - a;
    const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
    return glm::length(p - (a + ab * t)) - width * 0.5f;
}

// The distance is that to the nearest edge, and its sign comes from counting the edges crossed by
// a ray towards +x: an odd count means inside. The points may run in either direction, but
// neighbouring ones must differ.
float Polygon(glm::vec2 p, std::span<const glm::vec2> poly) {
    float d = 1e9f;
    bool inside = false;
    // j trails i and starts at the last point, so the closing edge is covered too.
    for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++) {
        const glm::vec2 a = poly[i];
        const glm::vec2 b = poly[j];
        const glm::vec2 ab = b - a;
        const float t = std::clamp(glm::dot(p - a, ab) / glm::dot(ab, ab), 0.f, 1.f);
        d = std::min(d, glm::length(p - (a + ab * t)));
        // The first test holds only for edges with ends on different sides of p.y, which also
        // keeps b.y - a.y from being zero in the second.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
            inside = !inside;
        }
    }
    return inside ? -d : d;
}

float Union(float a, float b) {
    return std::min(a, b);
}
// Negating b turns it inside out, so what remains is inside a and outside b. The order of the
// arguments matters, unlike in Union.
float Cut(float a, float b) {
    return std::max(a, -b);
}
// A ring of radius r and that width around c, kept only where y is above yMax (y down).
float ArcAbove(glm::vec2 p, glm::vec2 c, float r, float width, float yMax) {
    const float ring = std::abs(glm::length(p - c) - r) - width * 0.5f;
    return std::max(ring, p.y - yMax);
}

// The pictures depend on nothing but this code, so they are drawn once per process and only copied
// into the atlas again after a reset of it.
const std::vector<std::uint8_t>& Draw(const char* name, const Shape& shape) {
    static std::map<std::string, std::vector<std::uint8_t>, std::less<>> drawn;
    // The name alone is the key: a second shape under a used name would get the first one's
    // picture.
    if (auto it = drawn.find(name); it != drawn.end()) {
        return it->second;
    }
    const int n = UiIcons::kSize;
    // Grid units per pixel: 96 / 80 = 1.2.
    const float scale = kDesign / static_cast<float>(n);
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(n * n * 4));
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            // Shapes are designed on a 96-pixel grid; distances scale back to this picture's pixels.
            const glm::vec2 p((static_cast<float>(x) + 0.5f) * scale, (static_cast<float>(y) + 0.5f) * scale);
            // The edge is smoothed over one pixel: a distance of 0 gives coverage 0.5 and alpha
            // 128, -0.6 units (half a pixel inside) gives 1, and +0.6 gives 0.
            const float coverage = std::clamp(0.5f - shape(p) / scale, 0.f, 1.f);
            auto* px = rgba.data() + static_cast<std::size_t>((y * n + x) * 4);
            // Colour is white even where alpha is 0, so filtering at the edges brings in no dark
            // fringe.
            px[0] = px[1] = px[2] = 255;
            px[3] = static_cast<std::uint8_t>(std::lround(coverage * 255.f));
        }
    }
    // Map nodes do not move on later inserts, so the returned reference stays valid.
    return drawn.emplace(name, std::move(rgba)).first->second;
}

void Add(const char* name, const Shape& shape) {
    if (SpriteAtlas::Find(name)) {
        return;
    }
    const auto& rgba = Draw(name, shape);
    SpriteAtlas::Add(name, UiIcons::kSize, UiIcons::kSize, std::span<const std::uint8_t>(rgba));
}

float Home(glm::vec2 p) {
    const std::array<glm::vec2, 3> roof{{{48.f, 8.f}, {90.f, 46.f}, {6.f, 46.f}}};
    const float body = RoundedBox(p, {48.f, 64.f}, {30.f, 26.f}, 6.f);
    const float door = RoundedBox(p, {48.f, 78.f}, {9.f, 14.f}, 4.f);
    return Cut(Union(Polygon(p, roof), body), door);
}

float Shirt(glm::vec2 p) {
    const std::array<glm::vec2, 10> shirt{{{34.f, 12.f},
                                           {62.f, 12.f},
                                           {90.f, 28.f},
                                           {80.f, 48.f},
                                           {70.f, 42.f},
                                           {70.f, 88.f},
                                           {26.f, 88.f},
                                           {26.f, 42.f},
                                           {16.f, 48.f},
                                           {6.f, 28.f}}};
    const float neck = Circle(p, {48.f, 10.f}, 11.f);
    // Subtracting 2 from a distance grows the outline by 2 units and rounds its outer corners.
    return Cut(Polygon(p, shirt) - 2.f, neck);
}

float Trophy(glm::vec2 p) {
    const float cup = Union(RoundedBox(p, {48.f, 26.f}, {24.f, 16.f}, 3.f),
                            std::max(Circle(p, {48.f, 40.f}, 24.f), -(p.y - 38.f)));
    const float handles = Union(Circle(p, {22.f, 34.f}, 12.f), Circle(p, {74.f, 34.f}, 12.f));
    const float holes = Union(Circle(p, {22.f, 34.f}, 6.f), Circle(p, {74.f, 34.f}, 6.f));
    const float stem = RoundedBox(p, {48.f, 70.f}, {6.f, 10.f}, 2.f);
    const float base = RoundedBox(p, {48.f, 84.f}, {22.f, 7.f}, 3.f);
    // The holes are cut before the stem and base join, so those two stay whole.
    return Union(Union(Cut(Union(cup, handles), holes), stem), base);
}

float Missions(glm::vec2 p) {
    const float board = RoundedBox(p, {48.f, 52.f}, {32.f, 40.f}, 8.f);
    const float clip = RoundedBox(p, {48.f, 14.f}, {16.f, 8.f}, 4.f);
    const float check =
        Union(Segment(p, {30.f, 52.f}, {43.f, 66.f}, 10.f), Segment(p, {43.f, 66.f}, {68.f, 38.f}, 10.f));
    // The clip is added last so that the cut check mark cannot bite into it.
    return Union(Cut(board, check), clip);
}

float Lock(glm::vec2 p) {
    // The ring covers radii 15 to 25 and stops at y = 44; the straight sides start at 40 and
    // overlap it, so no seam shows.
    const float shackle = ArcAbove(p, {48.f, 40.f}, 20.f, 10.f, 44.f);
    const float sides =
        Union(Segment(p, {28.f, 40.f}, {28.f, 50.f}, 10.f), Segment(p, {68.f, 40.f}, {68.f, 50.f}, 10.f));
    const float body = RoundedBox(p, {48.f, 66.f}, {32.f, 24.f}, 8.f);
    const float keyhole = Union(Circle(p, {48.f, 62.f}, 7.f), RoundedBox(p, {48.f, 72.f}, {3.f, 9.f}, 2.f));
    return Union(Union(shackle, sides), Cut(body, keyhole));
}

float Cloud(glm::vec2 p) {
    float d = Circle(p, {38.f, 44.f}, 20.f);
    d = Union(d, Circle(p, {60.f, 40.f}, 24.f));
    d = Union(d, Circle(p, {22.f, 58.f}, 14.f));
    d = Union(d, Circle(p, {76.f, 58.f}, 14.f));
    return Union(d, RoundedBox(p, {49.f, 62.f}, {27.f, 10.f}, 4.f));
}

float Phone(glm::vec2 p) {
    const float body = RoundedBox(p, {48.f, 48.f}, {24.f, 40.f}, 9.f);
    const float screen = RoundedBox(p, {48.f, 44.f}, {17.f, 28.f}, 3.f);
    const float button = Circle(p, {48.f, 80.f}, 4.f);
    return Cut(Cut(body, screen), button);
}

float NoWifi(glm::vec2 p) {
    const glm::vec2 c(48.f, 78.f);
    float d = Circle(p, c, 7.f);
    for (float r : {22.f, 40.f, 58.f}) {
        const glm::vec2 q = p - c;
        // Only the upper wedge of each ring (within 45 degrees of straight up).
        const float wedge = std::abs(q.x) + q.y * 1.0f;
        d = Union(d, std::max(std::abs(glm::length(q) - r) - 5.f, wedge));
    }
    const float slash = Segment(p, {16.f, 16.f}, {82.f, 86.f}, 9.f);
    // The same line as the slash but 21 wide instead of 9, which clears 6 units on each side. It
    // must be cut before the slash is added, or it would erase the slash.
    const float gap = Segment(p, {16.f, 16.f}, {82.f, 86.f}, 21.f);
    return Union(Cut(d, gap), slash);
}

float ArrowUp(glm::vec2 p) {
    const std::array<glm::vec2, 7> arrow{
        {{48.f, 8.f}, {86.f, 50.f}, {62.f, 50.f}, {62.f, 88.f}, {34.f, 88.f}, {34.f, 50.f}, {10.f, 50.f}}};
    return Polygon(p, arrow) - 1.f;
}

float ArrowDown(glm::vec2 p) {
    // Mirrors the sample point, not the picture: the tip at y = 8 appears at y = 88.
    return ArrowUp({p.x, kDesign - p.y});
}

float Star(glm::vec2 p) {
    std::array<glm::vec2, 10> star{};
    for (std::size_t i = 0; i < star.size(); ++i) {
        // Steps of 36 degrees starting straight up, as y points down. Even points lie on the outer
        // radius and odd ones on the inner, so point 0 is (48, 7).
        const float angle = 3.14159265f * (static_cast<float>(i) / 5.f) - 3.14159265f * 0.5f;
        const float radius = i % 2 == 0 ? 44.f : 19.f;
        star[i] = {48.f + radius * std::cos(angle), 51.f + radius * std::sin(angle)};
    }
    return Polygon(p, star) - 2.f;
}

float Close(glm::vec2 p) {
    return Union(Segment(p, {22.f, 22.f}, {74.f, 74.f}, 16.f), Segment(p, {74.f, 22.f}, {22.f, 74.f}, 16.f));
}

float Speaker(glm::vec2 p) {
    const std::array<glm::vec2, 6> cone{
        {{10.f, 34.f}, {30.f, 34.f}, {54.f, 12.f}, {54.f, 84.f}, {30.f, 62.f}, {10.f, 62.f}}};
    float d = Polygon(p, cone) - 2.f;
    for (float r : {16.f, 32.f}) {
        const glm::vec2 q = p - glm::vec2(56.f, 48.f);
        // Only the right-hand wedge of each wave.
        d = Union(d, std::max(std::abs(glm::length(q) - r) - 4.f, std::abs(q.y) - q.x * 1.1f));
    }
    return d;
}

float Shield(glm::vec2 p) {
    const std::array<glm::vec2, 6> shield{
        {{48.f, 6.f}, {84.f, 20.f}, {80.f, 56.f}, {48.f, 90.f}, {16.f, 56.f}, {12.f, 20.f}}};
    const float check =
        Union(Segment(p, {32.f, 48.f}, {44.f, 60.f}, 9.f), Segment(p, {44.f, 60.f}, {66.f, 36.f}, 9.f));
    return Cut(Polygon(p, shield) - 2.f, check);
}

} // namespace

// Can be called repeatedly: names still in the atlas are skipped. The names are the keys that
// images look sprites up by, so renaming one here means renaming it at its users.
void UiIcons::EnsureAdded() {
    Add("Icon/Home", Home);
    Add("Icon/Shirt", Shirt);
    Add("Icon/Trophy", Trophy);
    Add("Icon/Missions", Missions);
    Add("Icon/Lock", Lock);
    Add("Icon/Cloud", Cloud);
    Add("Icon/Phone", Phone);
    Add("Icon/Star", Star);
    Add("Icon/Close", Close);
    Add("Icon/Speaker", Speaker);
    Add("Icon/Shield", Shield);
    Add("Icon/NoWifi", NoWifi);
    Add("Icon/ArrowUp", ArrowUp);
    Add("Icon/ArrowDown", ArrowDown);
}

} // namespace stopgo::ui

/*
 * Turns particles, trails, lines and 3D texts into one sorted triangle list for a single view.
 * Build runs the Add methods, which append world-space vertices to _vertices and close chunks into
 * _built; trails and lines first fill _ribbon, which AddRibbon widens into a strip. The chunks are
 * then sorted through an index list and their vertices copied in that order, so the ranges in
 * _chunks refer to _sorted and not to _vertices. _ribbon is scratch space shared by particles,
 * trails and lines, and each of them clears it before filling it. Glyph layouts stay in _texts
 * between builds.
 */
#include "platform/backend/sdl_gl/DynamicDrawList.h"

#include "platform/backend/sdl_gl/SceneView.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Material.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TextMesh.h"
#include "platform/render/TrailRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/text/FontAtlas.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace stopgo::platform {

namespace {

// Points closer than this make no segment of their own.
constexpr float kMinSegment = 1e-4f;
// A text not drawn for this many frames loses its cached layout.
constexpr std::uint64_t kTextCacheFrames = 120;

// A missing material counts as not additive, so its geometry is sorted by depth.
bool IsAdditive(const Material* material) {
    return material && material->Blend() == BlendMode::Additive;
}

// White for a missing material leaves the vertex colours unchanged when multiplied in.
glm::vec4 Tint(const Material* material) {
    return material ? material->Color() : glm::vec4(1.f);
}

} // namespace

void DynamicDrawList::Build(const SceneView& view, const Sources& sources) {
    // Counts calls to Build: AddText stamps layouts with it and EvictTexts measures their age by
    // it.
    ++_frame;
    _vertices.clear();
    _built.clear();
    for (const ParticleSystem* system : sources.particles) {
        if (view.SeesLayer(system->GetGameObject().Layer())) {
            AddParticles(view, *system);
        }
    }
    for (const TrailRenderer* trail : sources.trails) {
        if (view.SeesLayer(trail->GetGameObject().Layer()) && view.Sees(trail->WorldBounds())) {
            AddTrail(view, *trail);
        }
    }
    for (const LineRenderer* line : sources.lines) {
        if (view.SeesLayer(line->GetGameObject().Layer()) && view.Sees(line->WorldBounds())) {
            AddLine(view, *line);
        }
    }
    if (sources.fonts) {
        for (const TextMesh* text : sources.texts) {
            if (view.SeesLayer(text->GetGameObject().Layer())) {
                AddText(view, *text, *sources.fonts);
            }
        }
    }
    // Runs after the texts are added, so layouts used in this build already carry the current
    // frame and stay.
    if (_frame % 60 == 0) {
        EvictTexts();
    }

    // Sort an index list (std::sort does not allocate; the index breaks ties in build order).
    _order.resize(_built.size());
    std::iota(_order.begin(), _order.end(), 0u);
    std::sort(_order.begin(), _order.end(), [this](std::uint32_t a, std::uint32_t b) {
        const Chunk& x = _built[a];
        const Chunk& y = _built[b];
        // Depth only decides within one sorting order: (order, depth) pairs (0, 5), (0, 9), (1,
        // 20) come out as (0, 9), (0, 5), (1, 20).
        if (x.sortingOrder != y.sortingOrder) {
            return x.sortingOrder < y.sortingOrder;
        }
        if (x.depth != y.depth) {
            return x.depth > y.depth;
        }
        return a < b;
    });
    _chunks.clear();
    _sorted.clear();
    for (std::uint32_t index : _order) {
        Chunk chunk = _built[index];
        // The copied chunk's first still indexes _vertices here, so it must be read before the
        // next line points it at the end of _sorted.
        const auto from = _vertices.begin() + chunk.first;
        chunk.first = static_cast<std::uint32_t>(_sorted.size());
        _sorted.insert(_sorted.end(), from, from + chunk.count);
        _chunks.push_back(chunk);
    }
}

// Makes triangles 0-1-2 and 0-2-3, six vertices in all, so the corners must go round the outline
// in order and uvs must match them one by one.
void DynamicDrawList::Quad(const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color) {
    for (int i : {0, 1, 2, 0, 2, 3}) {
        _vertices.push_back({corners[i], uvs[i], color});
    }
}

// Counts everything appended since chunk.first was taken, so a chunk's vertices must be contiguous
// and no other chunk may be filled meanwhile. The chunk is passed by value, so AddText can go on
// with its own copy for the next page.
void DynamicDrawList::CloseChunk(Chunk chunk) {
    chunk.count = static_cast<std::uint32_t>(_vertices.size()) - chunk.first;
    if (chunk.count > 0) {
        _built.push_back(chunk);
    }
}

void DynamicDrawList::AddParticles(const SceneView& view, const ParticleSystem& system) {
    const auto particles = system.Particles();
    // Leaving here also keeps the mean depth below from dividing by zero.
    if (particles.empty()) {
        return;
    }
    const glm::mat4 toWorld = system.SimulationToWorld();
    const Material* material = system.GetMaterial();
    const bool additive = IsAdditive(material);
    const glm::vec4 tint = Tint(material);

    // World position and depth (in t) of each particle; blended ones are drawn back to front.
    _ribbon.clear();
    float depthSum = 0.f;
    for (const Particle& p : particles) {
        const glm::vec3 world(toWorld * glm::vec4(p.position, 1.f));
        const float depth = view.DepthOf(world);
        depthSum += depth;
        _ribbon.push_back({world, depth, p.size, p.color * tint});
    }
    const auto count = static_cast<std::uint32_t>(_ribbon.size());
    _particleOrder.resize(count);
    std::iota(_particleOrder.begin(), _particleOrder.end(), 0u);
    // Additive blending gives the same sum in any order, so only other particles need the sort;
    // equal depths keep their index order, which makes the result repeatable.
    if (!additive) {
        std::sort(_particleOrder.begin(), _particleOrder.end(), [this](std::uint32_t a, std::uint32_t b) {
            return _ribbon[a].t != _ribbon[b].t ? _ribbon[a].t > _ribbon[b].t : a < b;
        });
    }

    Chunk chunk;
    chunk.first = static_cast<std::uint32_t>(_vertices.size());
    chunk.shading = material && material->HasTexture() ? DynamicShading::Plain : DynamicShading::SoftDisc;
    chunk.material = material;
    chunk.additive = additive;
    // The whole system sorts as one chunk at its mean depth: particles at depths 4 and 8 place it
    // at 6. No other chunk can be drawn between its particles.
    chunk.depth = depthSum / static_cast<float>(count);
    // Matches the corner order below: bottom left, top left, top right, bottom right. The lower
    // corners take v = 1 because v = 0 is the top row of a texture.
    static constexpr glm::vec2 kUvs[4] = {{0.f, 1.f}, {0.f, 0.f}, {1.f, 0.f}, {1.f, 1.f}};
    for (std::uint32_t i : _particleOrder) {
        const RibbonPoint& p = _ribbon[i];
        const glm::vec3 r = view.right * (p.width * 0.5f);
        const glm::vec3 u = view.up * (p.width * 0.5f);
        const glm::vec3 corners[4] = {p.position - r - u, p.position - r + u, p.position + r + u,
                                      p.position + r - u};
        Quad(corners, kUvs, p.color);
    }
    CloseChunk(chunk);
}

void DynamicDrawList::AddTrail(const SceneView& view, const TrailRenderer& trail) {
    const auto points = trail.Points();
    // A lifetime of zero or less becomes 1, so the division in push stays valid.
    const float lifetime = trail.Lifetime() > 0.f ? trail.Lifetime() : 1.f;
    const StrokeStyle& stroke = trail.Stroke();
    _ribbon.clear();
    auto push = [&](glm::vec3 position, float age) {
        if (!_ribbon.empty() && glm::distance(_ribbon.back().position, position) < kMinSegment) {
            return;
        }
        // An age of 0.5 in a lifetime of 2 gives t = 0.25; an age past the lifetime stays at the
        // stroke's end, t = 1.
        const float t = glm::clamp(age / lifetime, 0.f, 1.f);
        _ribbon.push_back({position, t, stroke.WidthAt(t), stroke.ColorAt(t)});
    };
    // The head follows the object while it emits; the stroke fades with the age of each point.
    if (trail.Emitting()) {
        push(trail.GetTransform().Position(), 0.f);
    }
    // Goes from the last stored point to the first. The index is tested before it is decremented,
    // so the unsigned value is valid in the body and an empty list is skipped.
    for (std::size_t i = points.size(); i-- > 0;) {
        push(points[i].position, points[i].age);
    }
    AddRibbon(view, trail.GetMaterial(), trail.EffectiveColor(), trail.SortingOrder());
}

void DynamicDrawList::AddLine(const SceneView& view, const LineRenderer& line) {
    const int count = line.PositionCount();
    if (count < 2) {
        return;
    }
    const StrokeStyle& stroke = line.Stroke();
    // A loop visits its first point again to close: with 4 points total is 5, and i = 4 wraps to
    // position 0.
    const int total = count + (line.Loop() ? 1 : 0);
    float length = 0.f;
    // The full length is needed before any point can be given its t, hence two passes.
    for (int i = 1; i < total; ++i) {
        length += glm::distance(line.WorldPosition(i % count), line.WorldPosition(i - 1));
    }
    _ribbon.clear();
    float along = 0.f;
    for (int i = 0; i < total; ++i) {
        const glm::vec3 p = line.WorldPosition(i % count);
        if (i > 0) {
            // Advanced before the short-segment test, so the length of skipped points still counts
            // and t stays in step with the total.
            along += glm::distance(p, line.WorldPosition(i - 1));
        }
        if (!_ribbon.empty() && glm::distance(_ribbon.back().position, p) < kMinSegment) {
            continue;
        }
        // Segments of length 1 and 3 give t = 0, 0.25 and 1. The fallback divides by at least 1,
        // since total is 2 or more.
        const float t = length > 0.f ? along / length : static_cast<float>(i) / static_cast<float>(total - 1);
        _ribbon.push_back({p, t, stroke.WidthAt(t), stroke.ColorAt(t)});
    }
    AddRibbon(view, line.GetMaterial(), line.EffectiveColor(), line.SortingOrder());
}

void DynamicDrawList::AddRibbon(const SceneView& view, const Material* material, glm::vec4 tint,
                                int sortingOrder) {
    const std::size_t n = _ribbon.size();
    // A single point has no direction to widen across.
    if (n < 2) {
        return;
    }
    Chunk chunk;
    chunk.first = static_cast<std::uint32_t>(_vertices.size());
    chunk.shading = DynamicShading::Plain;
    // An untextured material is dropped from the chunk; its blend mode is still read below, and
    // the colour comes in through tint.
    chunk.material = material && material->HasTexture() ? material : nullptr;
    chunk.additive = IsAdditive(material);
    chunk.sortingOrder = sortingOrder;

    // Each point's half-width offset, across the stroke and in the plane facing the camera.
    glm::vec3 lastSide = view.up;
    glm::vec3 previousLeft{0.f};
    glm::vec3 previousRight{0.f};
    float depthSum = 0.f;
    for (std::size_t i = 0; i < n; ++i) {
        const RibbonPoint& p = _ribbon[i];
        // Spans both neighbours, which smooths the corners; at either end the index is clamped and
        // the tangent covers just the one segment.
        const glm::vec3 tangent =
            _ribbon[std::min(i + 1, n - 1)].position - _ribbon[i > 0 ? i - 1 : 0].position;
        // An orthographic view looks along the same direction everywhere, so the camera position
        // plays no part there.
        const glm::vec3 toCamera = view.orthographic ? -view.forward : view.position - p.position;
        glm::vec3 side = glm::cross(tangent, toCamera);
        const float sideLength = glm::length(side);
        // The cross product vanishes when the stroke points straight at the camera or the
        // neighbours coincide. The previous side is reused then, or view.up at the first point.
        side = sideLength > 1e-6f ? side / sideLength : lastSide;
        // Keep the strip from twisting where the stroke turns past the view direction.
        if (glm::dot(side, lastSide) < 0.f && i > 0) {
            side = -side;
        }
        lastSide = side;
        const glm::vec3 half = side * (p.width * 0.5f);
        const glm::vec3 left = p.position - half;
        const glm::vec3 right = p.position + half;
        depthSum += view.DepthOf(p.position);
        // Each point after the first adds two triangles back to the previous one, so 3 points make
        // 12 vertices. u follows t along the stroke and v goes from 0 on the left edge to 1 on the
        // right.
        if (i > 0) {
            const RibbonPoint& q = _ribbon[i - 1];
            const glm::vec4 a = q.color * tint;
            const glm::vec4 b = p.color * tint;
            _vertices.push_back({previousLeft, {q.t, 0.f}, a});
            _vertices.push_back({previousRight, {q.t, 1.f}, a});
            _vertices.push_back({right, {p.t, 1.f}, b});
            _vertices.push_back({previousLeft, {q.t, 0.f}, a});
            _vertices.push_back({right, {p.t, 1.f}, b});
            _vertices.push_back({left, {p.t, 0.f}, b});
        }
        previousLeft = left;
        previousRight = right;
    }
    chunk.depth = depthSum / static_cast<float>(n);
    CloseChunk(chunk);
}

void DynamicDrawList::AddText(const SceneView& view, const TextMesh& text, FontAtlas& fonts) {
    if (text.Text().empty()) {
        return;
    }
    const glm::mat4 model = text.GetTransform().LocalToWorldMatrix();
    const float depth = view.DepthOf(glm::vec3(model[3]));
    // Glyphs are baked near their on-screen size, in half-octave steps so a moving camera rarely
    // asks for a new layout.
    const float pixels = view.PixelsPerUnitAt(depth) * glm::length(glm::vec3(model[1]));
    // At 40 pixels per unit, log2 is about 5.32, doubled and rounded to level 11, which bakes at
    // 2^5.5, about 45 pixels. The floor of 1 keeps the logarithm defined and the level from going
    // negative.
    const int bakeLevel = static_cast<int>(std::lround(std::log2(std::max(pixels, 1.f)) * 2.f));

    // Creates an entry with version 0 for a text not seen before, which fails the version test
    // below and so gets built.
    CachedText& cached = _texts[text.Id()];
    cached.frame = _frame;
    if (cached.version != text.Version() + 1 || cached.atlasGeneration != fonts.Generation() ||
        cached.bakeLevel != bakeLevel) {
        const int anchor = static_cast<int>(text.Anchor());
        TextBlockRequest request;
        request.text = text.Text();
        request.bold = text.Bold();
        request.lineHeight = text.LineHeight();
        request.lineSpacing = text.LineSpacing();
        request.lineAlignment = static_cast<int>(text.Alignment());
        // Reads the anchor as a cell of a 3 by 3 grid: 5 is column 2, row 1, giving (1, 0.5).
        request.anchor = glm::vec2(static_cast<float>(anchor % 3), static_cast<float>(anchor / 3)) * 0.5f;
        request.color = text.Color();
        request.pixelsPerUnit = std::exp2(static_cast<float>(bakeLevel) * 0.5f);
        _textBuilder.Build(request, fonts, cached.glyphs);
        cached.version = text.Version() + 1; // 0 stays "never built"
        // Read after the build, so a generation change made while building does not by itself
        // force a new layout next time.
        cached.atlasGeneration = fonts.Generation();
        cached.bakeLevel = bakeLevel;
    }

    Chunk chunk;
    chunk.shading = DynamicShading::Glyph;
    chunk.depth = depth;
    chunk.fontPage = -1;
    // A chunk holds one font page, so each page change starts a new one: glyphs on pages 0, 0, 1,
    // 0 make three chunks.
    for (const TextBlockGlyph& g : cached.glyphs) {
        if (g.page != chunk.fontPage) {
            if (chunk.fontPage >= 0) {
                CloseChunk(chunk);
            }
            chunk.first = static_cast<std::uint32_t>(_vertices.size());
            chunk.fontPage = g.page;
        }
        auto at = [&](float x, float y) { return glm::vec3(model * glm::vec4(x, y, 0.f, 1.f)); };
        const glm::vec3 corners[4] = {at(g.min.x, g.min.y), at(g.min.x, g.max.y), at(g.max.x, g.max.y),
                                      at(g.max.x, g.min.y)};
        // The corners with the smaller y take the larger v, because y goes up in the text's plane
        // while v goes down the page.
        const glm::vec2 uvs[4] = {{g.uvMin.x, g.uvMax.y}, g.uvMin, {g.uvMax.x, g.uvMin.y}, g.uvMax};
        Quad(corners, uvs, g.color);
    }
    CloseChunk(chunk);
}

void DynamicDrawList::EvictTexts() {
    // With a sweep every 60 builds, a layout last used in build 100 survives the one at 180 (age
    // 80) and goes at 240 (age 140).
    std::erase_if(_texts,
                  [this](const auto& entry) { return _frame - entry.second.frame > kTextCacheFrames; });
}

} // namespace stopgo::platform

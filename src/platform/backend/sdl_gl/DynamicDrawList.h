#pragma once

#include "platform/backend/sdl_gl/DynamicVertex.h"
#include "platform/backend/sdl_gl/TextBlockBuilder.h"
#include "platform/scene/Object.h"

#include <cstdint>
#include <span>
#include <unordered_map>
#include <vector>

namespace stopgo::platform {

class FontAtlas;
class LineRenderer;
class Material;
class ParticleSystem;
class TextMesh;
class TrailRenderer;
struct SceneView;

// The geometry one camera sees this frame that is rebuilt every frame: particles as camera-facing
// quads, trails and lines as camera-facing ribbons with their width and colour along the stroke,
// and 3D texts as glyph quads. All of it is blended (no depth writes): chunks come out sorted like
// transparent meshes (sorting order, then back to front), with their vertices in that order.
// Storage is kept between frames; transient pointers as MeshDrawList's.
class DynamicDrawList {
public:
    struct Chunk {
        std::uint32_t first = 0; // vertices [first, first + count), three per triangle
        std::uint32_t count = 0;
        DynamicShading shading = DynamicShading::Plain;
        const Material* material = nullptr; // its texture for Plain; null: none
        int fontPage = -1;                  // Glyph only
        bool additive = false;
        float depth = 0.f;
        int sortingOrder = 0;
    };
    struct Sources {
        std::span<ParticleSystem* const> particles;
        std::span<TrailRenderer* const> trails;
        std::span<LineRenderer* const> lines;
        std::span<TextMesh* const> texts;
        FontAtlas* fonts = nullptr; // null: texts are skipped
    };

    void Build(const SceneView& view, const Sources& sources);

    std::span<const DynamicVertex> Vertices() const { return _sorted; }
    std::span<const Chunk> Chunks() const { return _chunks; }

private:
    struct RibbonPoint {
        glm::vec3 position;
        float t;
        float width;
        glm::vec4 color;
    };
    struct CachedText {
        std::uint64_t version = 0;
        std::uint64_t atlasGeneration = 0;
        int bakeLevel = 0;
        std::uint64_t frame = 0; // last frame it was drawn
        std::vector<TextBlockGlyph> glyphs;
    };
    struct ObjectIdHash {
        std::size_t operator()(ObjectId id) const { return (std::size_t(id.generation) << 32) ^ id.index; }
    };

    void AddParticles(const SceneView& view, const ParticleSystem& system);
    void AddTrail(const SceneView& view, const TrailRenderer& trail);
    void AddLine(const SceneView& view, const LineRenderer& line);
    void AddText(const SceneView& view, const TextMesh& text, FontAtlas& fonts);
    // Appends a camera-facing strip through _ribbon and records its chunk.
    void AddRibbon(const SceneView& view, const Material* material, glm::vec4 tint, int sortingOrder);
    void Quad(const glm::vec3 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color);
    void CloseChunk(Chunk chunk);
    void EvictTexts();

    std::vector<DynamicVertex> _vertices; // in build order
    std::vector<DynamicVertex> _sorted;   // in drawing order
    std::vector<Chunk> _built;
    std::vector<Chunk> _chunks;
    std::vector<RibbonPoint> _ribbon;
    std::vector<std::uint32_t> _order;         // chunk indices in drawing order
    std::vector<std::uint32_t> _particleOrder; // one system's particles, back to front
    std::unordered_map<ObjectId, CachedText, ObjectIdHash> _texts;
    TextBlockBuilder _textBuilder;
    std::uint64_t _frame = 0;
};

} // namespace stopgo::platform

#pragma once

#include "platform/backend/sdl_gl/MeshInstance.h"
#include "platform/render/BlendMode.h"
#include "platform/render/Mesh.h"

#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

namespace stopgo::platform {

class Material;
class MeshRenderer;
struct SceneView;

// The mesh renderers one camera sees this frame, grouped for drawing: opaque copies batched by
// mesh and material (one instanced draw each; batches and their copies nearest first), transparent ones
// sorted back to front (higher sorting orders later), and the blob shadows under renderers that cast them. A
// renderer with several material slots is drawn once per slot. Kept between frames so a steady scene does not
// allocate. Transient: pointers are valid until the scene changes (the end of the frame).
class MeshDrawList {
public:
    // Copies drawn with one mesh and one material: instances [first, first + count).
    struct Batch {
        const std::shared_ptr<const Mesh>* mesh = nullptr; // the renderer's own handle
        const Material* material = nullptr;                // null: plain white, opaque, lit
        std::uint32_t first = 0;
        std::uint32_t count = 0;
        float sortDepth = 0.f; // the far edge of its nearest copy
    };
    // One transparent copy, in drawing order; its instance index follows the previous item's.
    struct SortedItem {
        const std::shared_ptr<const Mesh>* mesh = nullptr;
        const Material* material = nullptr;
        std::uint32_t instance = 0;
        float depth = 0.f;
        int sortingOrder = 0;
    };

    void Build(const SceneView& view, std::span<MeshRenderer* const> renderers);

    // Every instance: the opaque batches' first, then the transparent items'.
    std::span<const MeshInstance> Instances() const { return _instances; }
    std::span<const Batch> OpaqueBatches() const { return _opaque; }
    std::span<const SortedItem> TransparentItems() const { return _transparent; }
    // Unit discs on the ground (model: centre and size, colour alpha: darkness), drawn with one quad.
    std::span<const MeshInstance> BlobShadows() const { return _shadows; }

private:
    struct Pending {
        const std::shared_ptr<const Mesh>* mesh;
        const Material* material;
        MeshInstance instance;
        std::uint32_t meshOrdinal;
        std::uint32_t materialOrdinal;
        std::uint32_t sequence;
        float depth;   // of the bounds centre
        float farEdge; // depth of the bounds' far side
        int sortingOrder;
    };

    void AddBlobShadow(const SceneView& view, const MeshRenderer& renderer, const glm::mat4& model);
    // First-seen order of a pointer this frame, so batches come out in the same order every run.
    static std::uint32_t Ordinal(std::vector<const void*>& seen, const void* key);

    std::vector<Pending> _pendingOpaque;
    std::vector<Pending> _pendingTransparent;
    std::vector<const void*> _seenMeshes;
    std::vector<const void*> _seenMaterials;
    std::vector<MeshInstance> _instances;
    std::vector<Batch> _opaque;
    std::vector<SortedItem> _transparent;
    std::vector<MeshInstance> _shadows;
};

} // namespace stopgo::platform

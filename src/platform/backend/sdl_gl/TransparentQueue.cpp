/*
 * Merges two lists, transparent mesh instances and dynamic vertex chunks, into one list of draw
 * commands. Both inputs must already be sorted by the rule in DrawsBefore, because Build only
 * compares their heads and never sorts.
 */
#include "platform/backend/sdl_gl/TransparentQueue.h"

namespace stopgo::platform {

namespace {

// Lower sorting order first, then greater depth, so farther things are drawn before nearer ones.
// Equal keys give false both ways.
bool DrawsBefore(int orderA, float depthA, int orderB, float depthB) {
    return orderA != orderB ? orderA < orderB : depthA > depthB;
}

} // namespace

void TransparentQueue::Build(const MeshDrawList& meshes, const DynamicDrawList& dynamic,
                             std::vector<TransparentCommand>& out) {
    out.clear();
    const auto items = meshes.TransparentItems();
    const auto chunks = dynamic.Chunks();
    std::size_t m = 0;
    std::size_t d = 0;
    while (m < items.size() || d < chunks.size()) {
        // A mesh is taken unless the next chunk comes strictly before it. At the same sorting
        // order, a chunk at depth 8 precedes a mesh at depth 5, but at depth 5 for both the mesh
        // wins. When one list runs out, the other is drained.
        const bool takeMesh =
            d >= chunks.size() || (m < items.size() && !DrawsBefore(chunks[d].sortingOrder, chunks[d].depth,
                                                                    items[m].sortingOrder, items[m].depth));
        if (takeMesh) {
            const auto& item = items[m++];
            TransparentCommand* last = out.empty() ? nullptr : &out.back();
            // Only the latest command can grow, so merging never changes the blend order. The
            // instance must also follow directly: a run with first 4 and count 2 accepts instance
            // 6 and nothing else.
            if (last && last->kind == TransparentCommand::Kind::Mesh && last->material == item.material &&
                last->mesh->get() == item.mesh->get() && last->first + last->count == item.instance) {
                ++last->count;
                continue;
            }
            TransparentCommand command;
            command.kind = TransparentCommand::Kind::Mesh;
            command.first = item.instance;
            command.count = 1;
            command.mesh = item.mesh;
            command.material = item.material;
            out.push_back(command);
        } else {
            const auto& chunk = chunks[d++];
            TransparentCommand* last = out.empty() ? nullptr : &out.back();
            // The same rule for vertices, where a chunk joins only if it starts at the vertex
            // after the run and all of its shading state matches.
            if (last && last->kind == TransparentCommand::Kind::Dynamic && last->shading == chunk.shading &&
                last->material == chunk.material && last->fontPage == chunk.fontPage &&
                last->additive == chunk.additive && last->first + last->count == chunk.first) {
                last->count += chunk.count;
                continue;
            }
            TransparentCommand command;
            command.kind = TransparentCommand::Kind::Dynamic;
            command.first = chunk.first;
            command.count = chunk.count;
            command.material = chunk.material;
            command.shading = chunk.shading;
            command.fontPage = chunk.fontPage;
            command.additive = chunk.additive;
            out.push_back(command);
        }
    }
}

} // namespace stopgo::platform

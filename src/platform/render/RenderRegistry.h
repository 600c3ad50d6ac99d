#pragma once

#include <vector>

namespace stopgo::platform {

class MeshRenderer;
class TrailRenderer;
class LineRenderer;
class ParticleSystem;
class TextMesh;
class Camera;
class Light;

// The live drawables, for the backend and the render simulation to walk: each component is listed
// from its OnEnable to its OnDisable (which the engine also runs before a destroy), in the order
// enabled, so a list never holds a disabled or destroyed component. Transient: do not keep an
// entry past the frame.
class RenderRegistry {
public:
    static const std::vector<MeshRenderer*>& MeshRenderers();
    static const std::vector<TrailRenderer*>& Trails();
    static const std::vector<LineRenderer*>& Lines();
    static const std::vector<ParticleSystem*>& ParticleSystems();
    static const std::vector<TextMesh*>& Texts();
    static const std::vector<Camera*>& Cameras();
    static const std::vector<Light*>& Lights();

    // Component side: called from OnEnable / OnDisable. Adding twice or removing a missing entry
    // does nothing.
    static void Add(MeshRenderer& c);
    static void Remove(MeshRenderer& c);
    static void Add(TrailRenderer& c);
    static void Remove(TrailRenderer& c);
    static void Add(LineRenderer& c);
    static void Remove(LineRenderer& c);
    static void Add(ParticleSystem& c);
    static void Remove(ParticleSystem& c);
    static void Add(TextMesh& c);
    static void Remove(TextMesh& c);
    static void Add(Camera& c);
    static void Remove(Camera& c);
    static void Add(Light& c);
    static void Remove(Light& c);
};

} // namespace stopgo::platform

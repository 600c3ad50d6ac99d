/*
 * Keeps one list of raw pointers per component kind, all held in a single shared State. The
 * overloads of Add and Remove pick the list by the argument's type and leave the work to two
 * templates, which match entries by address. The accessors hand out the live list by reference,
 * not a snapshot, so an Add or Remove during a walk can invalidate the caller's iterators. Nothing
 * here owns a component: each entry must be removed before its object dies.
 */
#include "platform/render/RenderRegistry.h"

#include "platform/core/StaticReset.h"

#include <algorithm>

namespace stopgo::platform {

namespace {
struct Lists {
    std::vector<MeshRenderer*> meshes;
    std::vector<TrailRenderer*> trails;
    std::vector<LineRenderer*> lines;
    std::vector<ParticleSystem*> particles;
    std::vector<TextMesh*> texts;
    std::vector<Camera*> cameras;
    std::vector<Light*> lights;
};

// The lists are built on first use, so a call from another static's initialiser still finds them
// constructed. The reset callback assigns into the same object, so references handed out earlier
// stay bound but their old contents are gone.
Lists& State() {
    static Lists lists;
    static StaticResetHook hook{[] { State() = Lists{}; }};
    return lists;
}

// The linear search makes a repeated Add harmless and keeps the entry at its first position.
template <class T> void AddTo(std::vector<T*>& list, T& c) {
    if (std::find(list.begin(), list.end(), &c) == list.end()) {
        list.push_back(&c);
    }
}

template <class T> void RemoveFrom(std::vector<T*>& list, T& c) {
    // Keeps the order: draw order and Camera::Main ties follow enabling order.
    if (auto it = std::find(list.begin(), list.end(), &c); it != list.end()) {
        // Later entries shift down: taking B out of A, B, C leaves A, C, and adding B again puts
        // it last.
        list.erase(it);
    }
}
} // namespace

const std::vector<MeshRenderer*>& RenderRegistry::MeshRenderers() {
    return State().meshes;
}
const std::vector<TrailRenderer*>& RenderRegistry::Trails() {
    return State().trails;
}
const std::vector<LineRenderer*>& RenderRegistry::Lines() {
    return State().lines;
}
const std::vector<ParticleSystem*>& RenderRegistry::ParticleSystems() {
    return State().particles;
}
const std::vector<TextMesh*>& RenderRegistry::Texts() {
    return State().texts;
}
const std::vector<Camera*>& RenderRegistry::Cameras() {
    return State().cameras;
}
const std::vector<Light*>& RenderRegistry::Lights() {
    return State().lights;
}

void RenderRegistry::Add(MeshRenderer& c) {
    AddTo(State().meshes, c);
}
void RenderRegistry::Remove(MeshRenderer& c) {
    RemoveFrom(State().meshes, c);
}
void RenderRegistry::Add(TrailRenderer& c) {
    AddTo(State().trails, c);
}
void RenderRegistry::Remove(TrailRenderer& c) {
    RemoveFrom(State().trails, c);
}
void RenderRegistry::Add(LineRenderer& c) {
    AddTo(State().lines, c);
}
void RenderRegistry::Remove(LineRenderer& c) {
    RemoveFrom(State().lines, c);
}
void RenderRegistry::Add(ParticleSystem& c) {
    AddTo(State().particles, c);
}
void RenderRegistry::Remove(ParticleSystem& c) {
    RemoveFrom(State().particles, c);
}
void RenderRegistry::Add(TextMesh& c) {
    AddTo(State().texts, c);
}
void RenderRegistry::Remove(TextMesh& c) {
    RemoveFrom(State().texts, c);
}
void RenderRegistry::Add(Camera& c) {
    AddTo(State().cameras, c);
}
void RenderRegistry::Remove(Camera& c) {
    RemoveFrom(State().cameras, c);
}
void RenderRegistry::Add(Light& c) {
    AddTo(State().lights, c);
}
void RenderRegistry::Remove(Light& c) {
    RemoveFrom(State().lights, c);
}

} // namespace stopgo::platform

/*
 * Keeps a registry of enabled canvases and, from it, works out which ones draw and in what order.
 * Canvases enter the registry in OnEnable and leave it in OnDisable or on destruction.
 * UpdateCanvases refreshes the draw order, configures and lays out the roots, then builds every
 * drawing canvas. DrawOrder hands out that same list until the next update.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/StaticReset.h"
#include "platform/device/Device.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasPass.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

#include <algorithm>

namespace stopgo::platform {

namespace {
struct CanvasRegistry {
    std::vector<Canvas*> enabled;
    std::vector<Canvas*> drawOrder;
    std::uint64_t nextSequence = 1;
};

CanvasRegistry& Registry() {
    static CanvasRegistry registry;
    static StaticResetHook hook{[] { Registry() = CanvasRegistry{}; }};
    return registry;
}

// The registry holds raw pointers, so both lists must drop a canvas before it dies. Erasing one
// that is not listed does nothing, so the destructor may follow OnDisable.
void Unregister(Canvas* canvas) {
    auto& r = Registry();
    std::erase(r.enabled, canvas);
    std::erase(r.drawOrder, canvas);
}

// A canvas under a disabled canvas is hidden with it.
bool HiddenByAncestor(const Canvas& canvas) {
    for (const Transform* t = canvas.GetTransform().Parent(); t; t = t->Parent()) {
        if (const auto* above = t->GetGameObject().GetComponent<Canvas>(); above && !above->Enabled()) {
            return true;
        }
    }
    return false;
}
} // namespace

Canvas::~Canvas() {
    Unregister(this);
}

void Canvas::Awake() {
    UiBehaviour::Awake();
    // Taken here rather than in OnEnable, so a canvas switched off and on keeps its place among
    // equal sorting orders.
    _sequence = Registry().nextSequence++;
}

void Canvas::OnEnable() {
    auto& enabled = Registry().enabled;
    if (std::find(enabled.begin(), enabled.end(), this) == enabled.end()) {
        enabled.push_back(this);
    }
}

void Canvas::OnDisable() {
    Unregister(this);
}

bool Canvas::IsRootCanvas() const {
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        // A disabled canvas above counts too, so a nested canvas does not become a root when its
        // parent is switched off.
        if (t->GetGameObject().GetComponent<Canvas>()) {
            return false;
        }
    }
    return true;
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (const Transform* t = GetTransform().Parent(); t; t = t->Parent()) {
        if (auto* above = t->GetGameObject().GetComponent<Canvas>()) {
            // No early exit: the last canvas found on the way up is the topmost.
            root = above;
        }
    }
    return *root;
}

float Canvas::ScaleFactor() const {
    auto& root = const_cast<Canvas*>(this)->RootCanvas();
    const auto* scaler = root.GetGameObject().GetComponent<CanvasScaler>();
    // Only the root's scaler matters; one beside a nested canvas has no effect here.
    if (!scaler || !scaler->Enabled()) {
        return 1.f;
    }
    return scaler->ScaleFactorFor(glm::vec2(Device::ScreenWidth(), Device::ScreenHeight()));
}

void Canvas::CollectDrawingCanvases(std::vector<Canvas*>& out) {
    out.clear();
    for (auto* canvas : Registry().enabled) {
        if (canvas->IsActiveAndEnabled() && canvas->IsDrawingCanvas() && !HiddenByAncestor(*canvas)) {
            out.push_back(canvas);
        }
    }
    // std::sort is not stable, so the sequence settles ties: (order 0, sequence 2), (5, 1), (0, 3)
    // sort to sequences 2, 3, 1.
    std::sort(out.begin(), out.end(), [](const Canvas* a, const Canvas* b) {
        return a->_sortingOrder != b->_sortingOrder ? a->_sortingOrder < b->_sortingOrder
                                                    : a->_sequence < b->_sequence;
    });
}

void Canvas::UpdateCanvases() {
    auto& r = Registry();
    CollectDrawingCanvases(r.drawOrder);
    // Roots first: their layout sizes what nested canvases draw.
    for (auto* canvas : r.drawOrder) {
        if (canvas->IsRootCanvas()) {
            CanvasPass::ConfigureRoot(*canvas);
            CanvasPass::Layout(*canvas);
        }
    }
    for (auto* canvas : r.drawOrder) {
        CanvasPass::Build(*canvas);
    }
}

// Runs no Build step and leaves the draw order as the last update made it.
void Canvas::ForceUpdateCanvases() {
    for (auto* canvas : Registry().enabled) {
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas()) {
            CanvasPass::ConfigureRoot(*canvas);
            CanvasPass::Layout(*canvas);
        }
    }
}

const std::vector<Canvas*>& Canvas::DrawOrder() {
    return Registry().drawOrder;
}

} // namespace stopgo::platform

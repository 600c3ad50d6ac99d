/*
 * Resolves slash-separated name paths against the active objects of the drawing canvases, for
 * lookups, touch positions and direct taps. Find starts a depth-first search at each canvas root;
 * FindBelow and MatchFrom call each other, one matching a name and the other handing on what is
 * left of the path. The search backtracks, so a matching name whose subtree lacks the rest does
 * not end it.
 */
#include "platform/ui/UiPath.h"

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"

#include <string>
#include <vector>

namespace stopgo::platform {

namespace {
// Cuts the next non-empty segment off the front of path: "/A//B" yields "A" and leaves "/B". An
// empty result means no segment is left.
std::string_view NextSegment(std::string_view& path) {
    while (!path.empty()) {
        const auto slash = path.find('/');
        const auto segment = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (!segment.empty()) {
            return segment;
        }
    }
    return {};
}

GameObject* FindBelow(GameObject& object, std::string_view path, bool includeSelf);

// The rest of the path matched below a match of its first segment.
GameObject* MatchFrom(GameObject& object, std::string_view rest) {
    // Peeks on a copy, since FindBelow needs rest with its first segment still in place.
    std::string_view remaining = rest;
    if (NextSegment(remaining).empty()) {
        return &object;
    }
    // The matched object itself is excluded, so "A/A" needs two nested objects.
    return FindBelow(object, rest, false);
}

// Depth-first in sibling order; on a name match the rest must match below it, else the search goes on.
GameObject* FindBelow(GameObject& object, std::string_view path, bool includeSelf) {
    if (!object.ActiveSelf()) {
        return nullptr;
    }
    std::string_view rest = path;
    const std::string_view name = NextSegment(rest);
    if (includeSelf && object.Name() == name) {
        if (auto* found = MatchFrom(object, rest)) {
            return found;
        }
    }
    // Children get the whole path again, as this object's match, if there was one, led nowhere.
    for (auto* child : object.GetTransform().Children()) {
        if (auto* found = FindBelow(child->GetGameObject(), path, true)) {
            return found;
        }
    }
    return nullptr;
}
} // namespace

GameObject* UiPath::Find(std::string_view path) {
    std::string_view probe = path;
    if (NextSegment(probe).empty()) {
        return nullptr;
    }
    std::vector<Canvas*> canvases;
    Canvas::CollectDrawingCanvases(canvases);
    for (auto it = canvases.rbegin(); it != canvases.rend(); ++it) {
        GameObject& root = (*it)->GetGameObject();
        // FindBelow checks ActiveSelf from the root down, so inactive parents above the canvas are
        // caught here.
        if (root.ActiveInHierarchy()) {
            if (auto* found = FindBelow(root, path, true)) {
                return found;
            }
        }
    }
    return nullptr;
}

std::optional<glm::vec2> UiPath::InputPosition(std::string_view path) {
    GameObject* object = Find(path);
    const RectTransform* rt = object ? RectTransform::Find(*object) : nullptr;
    if (!rt) {
        return std::nullopt;
    }
    return EventSystem::ToInputPosition(rt->ScreenCenter());
}

bool UiPath::Tap(std::string_view path) {
    GameObject* object = Find(path);
    if (!object) {
        Log::Error("[UiPath] nothing at \"" + std::string(path) + "\"");
        return false;
    }
    if (!EventSystem::Tap(*object)) {
        Log::Error("[UiPath] \"" + std::string(path) + "\" takes no tap");
        return false;
    }
    return true;
}

} // namespace stopgo::platform

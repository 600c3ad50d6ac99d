/*
 * Renders a path as text by following parent pointers from the leaf to the root, then appending
 * segments in the opposite order.
 */
#include "platform/json/JsonPath.h"

#include <vector>

namespace stopgo::platform {

std::string JsonPath::ToString() const {
    std::vector<const JsonPath*> chain;
    for (const JsonPath* p = this; p != nullptr; p = p->_parent) {
        chain.push_back(p);
    }
    std::string segments;
    for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
        const JsonPath& part = **it;
        if (part._parent == nullptr) {
            continue; // the root carries the context, not a segment
        }
        if (part._isIndex) {
            segments += '[' + std::to_string(part._index) + ']';
        } else {
            // Only a key after another segment gets a dot: Items, 2, Name becomes "Items[2].Name".
            if (!segments.empty()) {
                segments += '.';
            }
            segments += part._key;
        }
    }
    // The chain holds at least this node, and its last entry is the root.
    const std::string_view context = chain.back()->_context;
    if (context.empty()) {
        return segments;
    }
    if (segments.empty()) {
        return std::string(context);
    }
    return std::string(context) + ": " + segments;
}

} // namespace stopgo::platform

/*
 * Pairs the finish line's template id with a position offset, which by default is 0.1 along y.
 */
#pragma once

#include <glm/vec3.hpp>

#include <string>

namespace stopgo::frame {

struct FinishLineParameters {
    std::string Object; // finish line template id
    glm::vec3 OffsetPos{0.f, 0.1f, 0.f};

    bool operator==(const FinishLineParameters&) const = default;

    template <class V> void Fields(V& v) {
        v("Object", Object);
        v("OffsetPos", OffsetPos);
    }
};

} // namespace stopgo::frame

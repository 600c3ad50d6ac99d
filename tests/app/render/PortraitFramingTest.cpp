#include "platform/backend/sdl_gl/PortraitFraming.h"

#include <gtest/gtest.h>

namespace stopgo::platform {
namespace {

TEST(PortraitFraming, KeepsThePortraitShapeInAnyWindow) {
    struct Case {
        glm::ivec2 window;
        glm::ivec4 rect;
    };
    const Case cases[] = {
        {{540, 960}, {0, 0, 540, 960}},     // the phone shape itself
        {{1080, 2340}, {0, 0, 1080, 2340}}, // a tall phone: all of it
        {{960, 540}, {328, 0, 304, 540}},   // landscape: pillarboxed 9:16
        {{1000, 960}, {230, 0, 540, 960}},  // a little wider
        {{400, 1400}, {0, 233, 400, 933}},  // taller than 9:21: letterboxed
        {{0, 0}, {0, 0, 1, 1}},             // a minimised window reports nothing
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PortraitFraming::GameRect(c.window), c.rect) << c.window.x << "x" << c.window.y;
    }
}

} // namespace
} // namespace stopgo::platform

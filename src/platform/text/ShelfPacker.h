#pragma once

#include <glm/glm.hpp>

#include <optional>
#include <vector>

namespace stopgo::platform {

// Places rectangles into a fixed-size bitmap in rows ("shelves"); good enough for glyphs and small
// sprites, which come in similar heights. Never moves what it placed.
class ShelfPacker {
public:
    ShelfPacker(int width, int height, int padding = 1) : _width(width), _height(height), _padding(padding) {}

    // The top-left corner of a free w x h area, or nullopt when the bitmap is full.
    std::optional<glm::ivec2> Allocate(int w, int h);
    void Reset() { _shelves.clear(); }

    int Width() const { return _width; }
    int Height() const { return _height; }

private:
    struct Shelf {
        int y;
        int height;
        int x;
    };
    int _width;
    int _height;
    int _padding;
    std::vector<Shelf> _shelves;
};

} // namespace stopgo::platform

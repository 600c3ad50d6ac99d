#include "platform/text/ShelfPacker.h"

namespace stopgo::platform {

std::optional<glm::ivec2> ShelfPacker::Allocate(int w, int h) {
    if (w <= 0 || h <= 0) {
        return glm::ivec2(0, 0);
    }
    const int pw = w + _padding;
    const int ph = h + _padding;
    if (pw > _width || ph > _height) {
        return std::nullopt;
    }
    // The lowest shelf that is tall enough and has room, but not one far taller (that wastes rows).
    Shelf* best = nullptr;
    for (auto& shelf : _shelves) {
        if (shelf.height >= ph && shelf.height <= ph * 2 && shelf.x + pw <= _width) {
            if (!best || shelf.height < best->height) {
                best = &shelf;
            }
        }
    }
    if (!best) {
        const int y = _shelves.empty() ? 0 : _shelves.back().y + _shelves.back().height;
        if (y + ph > _height) {
            return std::nullopt;
        }
        _shelves.push_back(Shelf{y, ph, 0});
        best = &_shelves.back();
    }
    const glm::ivec2 at(best->x, best->y);
    best->x += pw;
    return at;
}

} // namespace stopgo::platform

#pragma once

#include <cstdint>
#include <string>

namespace stopgo::platform {

// A saved game as an open hands it back. Reading, committing and deleting need it open; a commit
// or a delete closes it, so the next change opens the game again.
struct SavedGameMetadata {
    std::string fileName;
    std::uint64_t handle = 0; // 0: not open

    bool IsOpen() const { return handle != 0; }
};

} // namespace stopgo::platform

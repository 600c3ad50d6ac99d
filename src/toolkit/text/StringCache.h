#pragma once

#include <cstdint>
#include <string>

namespace stopgo::toolkit {

// Decimal texts of numbers, made once per value and kept for the whole run, so the coin and level
// numbers redrawn every frame and the analytics parameters cost no formatting or allocation after
// their first use. Class-level; main thread only.
class StringCache {
public:
    // The invariant decimal text ("-12"). The reference stays valid, and is the same object for the
    // same value, until PurgeCache.
    static const std::string& CachedString(int value);
    static const std::string& CachedString(std::int64_t value);
    // "true" or "false"; not cached (the two texts are constants).
    static const std::string& CachedString(bool value);

    static void PurgeCache();
    // 4 bytes per cached key plus the UTF-16 size of each cached text (2 bytes per character).
    static int CalculateMemory();
};

} // namespace stopgo::toolkit

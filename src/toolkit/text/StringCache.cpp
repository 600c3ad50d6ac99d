/*
 * Looks up a number's text in one function-local map and formats it only on a miss. Clearing that
 * map, by a purge or by the reset hook, ends the life of every number text handed out.
 */
#include "toolkit/text/StringCache.h"

#include "platform/core/NumberText.h"
#include "platform/core/StaticReset.h"

#include <algorithm>
#include <limits>
#include <unordered_map>

namespace stopgo::toolkit {

namespace {
// Node-based, so the texts handed out keep their address as the map grows.
std::unordered_map<std::int64_t, std::string>& Cache() {
    static std::unordered_map<std::int64_t, std::string> cache;
    // Declared after the map, so it is destroyed first and never outlives what its lambda clears.
    static platform::StaticResetHook reset{[] { cache.clear(); }};
    return cache;
}
} // namespace

const std::string& StringCache::CachedString(int value) {
    // Both integer widths share one entry: 7 as int and 7 as int64 give the same object.
    return CachedString(static_cast<std::int64_t>(value));
}

const std::string& StringCache::CachedString(std::int64_t value) {
    auto& cache = Cache();
    if (const auto it = cache.find(value); it != cache.end()) {
        return it->second;
    }
    return cache.emplace(value, platform::NumberText::FormatInt(value)).first->second;
}

const std::string& StringCache::CachedString(bool value) {
    static const std::string kTrue = "true";
    static const std::string kFalse = "false";
    return value ? kTrue : kFalse;
}

void StringCache::PurgeCache() {
    Cache().clear();
}

int StringCache::CalculateMemory() {
    std::int64_t bytes = 0;
    for (const auto& [key, text] : Cache()) {
        // "-12" counts 4 + 2 * 3 = 10 bytes. The sum is 64-bit and is capped at the int maximum on
        // return.
        bytes += 4 + 2 * static_cast<std::int64_t>(text.size());
    }
    return static_cast<int>(std::min<std::int64_t>(bytes, std::numeric_limits<int>::max()));
}

} // namespace stopgo::toolkit

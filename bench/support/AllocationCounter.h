#pragma once

#include <cstdint>

namespace stopgo::bench {

// Counts every global operator new in this program (the replacements live in
// AllocationCounter.cpp), so a benchmark can report heap allocations per frame.
class AllocationCounter {
public:
    static std::uint64_t Count();
};

} // namespace stopgo::bench

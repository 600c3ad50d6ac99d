#pragma once

namespace stopgo::toolkit {

// Which pooler a pre-warmed template goes to.
enum class PoolType : int {
    None = 0,
    GenericPooler = 1,
    AutoPooler = 2,
};

} // namespace stopgo::toolkit

#pragma once

#include "toolkit/pooling/PoolType.h"

#include <string>

namespace stopgo::toolkit {

// One pre-warm entry: how many copies of a template to keep ready, and in which pooler.
struct PoolData {
    std::string Template; // template id
    int NumberOfObjects = 0;
    toolkit::PoolType PoolType = toolkit::PoolType::None;
};

} // namespace stopgo::toolkit

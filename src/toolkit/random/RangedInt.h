#pragma once

#include "toolkit/random/Ranged.h"

namespace stopgo::toolkit {

using RangedInt = Ranged<int>;

} // namespace stopgo::toolkit

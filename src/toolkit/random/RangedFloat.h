#pragma once

#include "toolkit/random/Ranged.h"

namespace stopgo::toolkit {

using RangedFloat = Ranged<float>;

} // namespace stopgo::toolkit

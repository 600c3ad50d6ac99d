#pragma once

namespace stopgo::toolkit {

// How the toolkit's movers step toward their target.
enum class TweenType {
    MoveTowards = 0, // straight toward the target at a constant speed
};

} // namespace stopgo::toolkit

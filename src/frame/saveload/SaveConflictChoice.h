#pragma once

namespace stopgo::frame {

// Which copy the player kept when the local and cloud records conflicted.
enum class SaveConflictChoice { Cloud, Local };

} // namespace stopgo::frame

#pragma once

#include "platform/audio/SoundGroup.h"

#include <string_view>

namespace stopgo::platform {

// Plays named sound groups, the way game code asks for its sounds ("Level_Complete"). The groups
// come from the packaged sounds/groups.json, read on first use unless the game loaded or
// registered groups itself. Main thread only.
class SoundGroupPlayer {
public:
    static constexpr std::string_view kGroupsAsset = "sounds/groups.json";

    // Adds or replaces a group. A group without a name or clips is refused with an error line;
    // volumes are clamped to 0..1, pitches to 0.1..4, and a max below its min is raised to it.
    static bool Register(SoundGroup group);

    // Reads {"groups": [SoundGroup, ...]} and registers each group; bad text or a bad group is one
    // error line naming `context`, and the good groups still register. Returns how many did.
    static int LoadGroups(std::string_view jsonText, std::string_view context);
    // LoadGroups on the packaged file; a missing file is an error line and no groups.
    static int LoadGroupsAsset();

    // The group, or null. Transient: valid until the next Register, Load or Clear.
    static const SoundGroup* Find(std::string_view name);

    // Plays one clip of the group in 2D, at the group's volume times volumeFactor (0..1), drawing
    // the clip, volume and pitch from Random (only the draws a range needs, so a one-clip fixed
    // group leaves the game's random sequence untouched). An unknown group plays nothing and logs
    // one error line the first time. Returns whether a voice started.
    static bool Play(std::string_view groupName, float volumeFactor = 1.f);

    // Forgets every group; the next Find or Play reads the packaged file again.
    static void Clear();
};

} // namespace stopgo::platform

#pragma once

#include <string>
#include <vector>

namespace stopgo::platform {

// A named sound with variations: each play picks one clip and a volume and pitch in the ranges.
// Read from the packaged sounds/groups.json (keys are the field names).
struct SoundGroup {
    std::string name;
    std::vector<std::string> clips; // clip names (AudioClips)
    float volumeMin = 1.f;          // 0..1
    float volumeMax = 1.f;
    float pitchMin = 1.f; // playback speed, 0.1..4
    float pitchMax = 1.f;

    template <class V> void Fields(V& v) {
        v("name", name);
        v("clips", clips);
        v("volumeMin", volumeMin);
        v("volumeMax", volumeMax);
        v("pitchMin", pitchMin);
        v("pitchMax", pitchMax);
    }
};

} // namespace stopgo::platform

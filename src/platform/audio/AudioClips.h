#pragma once

#include "platform/audio/AudioClip.h"

#include <memory>
#include <string_view>

namespace stopgo::platform {

// The clips by name. A clip called "coin" is the packaged file "sounds/coin.wav" under the assets
// root (Resources), read the first time it is asked for. Main thread only; the clips themselves
// are shared with voices and the mixer, so a clip outlives its entry while it still plays.
class AudioClips {
public:
    static constexpr std::string_view kFolder = "sounds";

    // The clip, loading it on first use; null when there is no such file or it cannot be decoded.
    // A failed name logs one error line the first time and is remembered, so asking again is quiet.
    static std::shared_ptr<const AudioClip> Get(std::string_view name);

    // Adds or replaces a clip under its own name (clips built in code, tests).
    static void Add(AudioClip clip);

    // Loads every .wav in the sounds folder now, so a first play never reads a file mid-level.
    // Returns how many clips loaded.
    static int PreloadAll();

    // Forgets every clip and every remembered failure (voices keep the clips they play).
    static void Clear();
};

} // namespace stopgo::platform

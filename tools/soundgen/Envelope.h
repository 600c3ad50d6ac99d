#pragma once

#include <algorithm>

namespace stopgo::tools {

// ADSR amplitude envelope, in seconds (sustain is a level 0..1). The note is held for `hold`
// seconds from its start, then fades to silence over `release`.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 0.7f;
    float release = 0.1f;

    float Level(float t, float hold) const {
        if (t >= hold) {
            const float fade = release > 0.f ? 1.f - (t - hold) / release : 0.f;
            return HeldLevel(hold) * std::max(0.f, fade);
        }
        return HeldLevel(t);
    }

private:
    float HeldLevel(float t) const {
        if (t < attack) {
            return t / attack;
        }
        if (t < attack + decay) {
            return 1.f - (1.f - sustain) * (t - attack) / decay;
        }
        return sustain;
    }
};

} // namespace stopgo::tools

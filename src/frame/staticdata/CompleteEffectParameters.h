#pragma once

namespace stopgo::frame {

struct CompleteEffectParameters {
    float SlowMoTimeScale = 0.5f; // the time scale from the finish line to the complete state

    bool operator==(const CompleteEffectParameters&) const = default;

    template <class V> void Fields(V& v) { v("SlowMoTimeScale", SlowMoTimeScale); }
};

} // namespace stopgo::frame

/*
 * Holds the duration of the fail effect, two seconds unless the data overrides it.
 */
#pragma once

namespace stopgo::frame {

struct FailEffectParameters {
    float Duration = 2.f; // seconds

    bool operator==(const FailEffectParameters&) const = default;

    template <class V> void Fields(V& v) { v("Duration", Duration); }
};

} // namespace stopgo::frame

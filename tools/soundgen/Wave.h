#pragma once

namespace stopgo::tools {

// Oscillator shapes. Noise is sample-and-hold: a new random level each cycle, so its frequency
// sets how bright it is (44100 Hz and above is white noise).
enum class Wave { Sine, Square, Triangle, Saw, Noise };

} // namespace stopgo::tools

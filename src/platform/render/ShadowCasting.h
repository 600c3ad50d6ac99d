#pragma once

namespace stopgo::platform {

// Whether and how a renderer darkens the ground under it.
enum class ShadowCasting {
    Off,
    On,   // casts a real shadow where the backend draws them
    Blob, // a soft disc under the object's bounds: the cheap phone-game shadow
};

} // namespace stopgo::platform

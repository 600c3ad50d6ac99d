/*
 * Lists two portrait and two landscape orientations as a scoped enumeration.
 */
#pragma once

namespace stopgo::platform {

enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

} // namespace stopgo::platform

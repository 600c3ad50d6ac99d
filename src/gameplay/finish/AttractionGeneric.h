#pragma once

#include "platform/scene/Component.h"

namespace stopgo::gameplay {

// What every attraction at the end of a level is: something standing on a round platform, with an
// effect to play when the character has arrived. The base plays nothing.
class AttractionGeneric : public platform::Component {
public:
    // Radius of the platform under the attraction, in the attraction's own units (before its scale).
    float PlatformRadius() const { return _platformRadius; }
    void SetPlatformRadius(float radius) { _platformRadius = radius; }

    virtual void LaunchEffect() {}

private:
    float _platformRadius = 0.7f;
};

} // namespace stopgo::gameplay

#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Sequence.h"

#include <glm/glm.hpp>

namespace stopgo::platform {
class Transform;
}

namespace stopgo::gameplay {

// An attraction on the world map, packed in a box until its level is reached: the box unpacks when
// the map's glide arrives at that level, and an attraction already passed simply stands there.
class WorldMapAttraction final : public platform::Component {
public:
    static constexpr float kStartScale = 0.1f;
    static constexpr float kGrowSeconds = 0.8f;

    WorldMapAttraction(platform::Transform& attractionReference, platform::Transform& box, int unlockLevel);

    bool IsUnpacking() const { return _animationSequence.IsActive(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void OnUpdateBoxes(int level);
    void Unpack();

    platform::Ref<platform::Transform> _attractionReference;
    platform::Ref<platform::Transform> _box;
    int _unlockLevel;
    glm::vec3 _attractionOriginalScale{1.f};
    platform::Sequence _animationSequence;
    platform::Subscription _updateBoxes;
};

} // namespace stopgo::gameplay

#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "platform/tween/Tween.h"
#include "types/GameStateType.h"

#include <glm/vec3.hpp>

namespace stopgo::platform {
class CameraBrain;
class Transform;
} // namespace stopgo::platform

namespace stopgo::gameplay {

class PlayerProvider;

// Takes the scene camera over when the character crosses the finish: the virtual-camera driver is
// switched off and the camera moves to a wide pose over the finish area, stored per level or worked
// out from the attraction (or the suitcase when there is none). The next Start hands it back.
class CameraBehaviourOnFinish final : public platform::Component {
public:
    // The poses worked out from the finish area: offsets in world units along the object's axes,
    // rotations as Euler degrees applied in its own frame.
    struct Framing {
        // Around the attraction, blended by its size from the small pose to the big one.
        glm::vec3 smallPositionOffset{25.f, 155.f, 47.5f};
        glm::vec3 smallRotationOffset{50.f, 187.f, -3.f};
        float smallBoundsEdge = 70.f;
        glm::vec3 bigPositionOffset{29.f, 200.5f, 73.5f};
        glm::vec3 bigRotationOffset{50.f, 187.f, -3.f};
        float bigBoundsEdge = 100.f;
        float widthFactor = 1.f; // weight of the horizontal size against the height
        // Around the suitcase, when the level has no attraction.
        glm::vec3 positionOffset{-39.f, 159.f, -77.f};
        glm::vec3 rotationOffset{51.f, 17.f, 3.f};
    };

    // The pose is mirrored left to right when the camera's right is turned further than this from
    // the character's right (degrees about world up; negative: towards the character's forward).
    static constexpr float kMirrorAngle = -15.f;

    // Seconds the move takes (scaled time); read when the object wakes.
    float smoothing = 1.5f;

    void Construct(PlayerProvider& playerProvider);
    void InjectDependencies(platform::di::Scope& scope) override;

    bool UsesPoseFromLevelConfig() const { return _getPositionFromLevelConfig; }
    void SetUsePoseFromLevelConfig(bool use) { _getPositionFromLevelConfig = use; }
    const Framing& GetFraming() const { return _framing; }
    void SetFraming(const Framing& framing) { _framing = framing; }

    // The pose of the last finish: world position and Euler degrees (0 to 360).
    glm::vec3 TargetPosition() const { return _position; }
    glm::vec3 TargetRotation() const { return _rotation; }
    bool IsMoving() const;

    // The pose blend for an attraction of that world size: 0 the small pose, 1 the big one.
    float BlendFor(glm::vec3 size) const;
    // Signed angle about world up from the character's right to the camera's right is below
    // kMirrorAngle.
    bool NeedToBeInverted() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnStateChanged(types::GameStateType state);
    void FollowVirtualCamera();
    void MoveToFinishPose();
    // Each returns false (pose untouched) when its object is missing.
    bool PoseFromLevelConfig();
    bool CalculatePosWithAttraction();
    bool CalculatePosWithoutAttraction();
    void StopMoving();

    bool _getPositionFromLevelConfig = true;
    Framing _framing;
    platform::Ref<platform::CameraBrain> _driver;
    PlayerProvider* _playerProvider = nullptr;
    float _smoothing = 1.5f;
    glm::vec3 _position{0.f};
    glm::vec3 _rotation{0.f};
    platform::Tween _move;
    platform::Tween _turn;
    platform::Subscription _stateChanged;
};

} // namespace stopgo::gameplay

/*
 * Hands the camera between its CameraBrain and a scripted finish move as the game state changes.
 * On Finish the brain is switched off, a target pose is worked out from the level config, the
 * attraction or the suitcase, and two tweens carry the camera there. On Start or Map the tweens
 * are killed before the brain is switched on again, so the two don't drive the transform together.
 * The pose methods share _position and _rotation as their output, and write them only when their
 * source exists.
 */
#include "gameplay/camera/CameraBehaviourOnFinish.h"

#include "frame/staticdata/LevelConfig.h"
#include "gameplay/finish/LevelManager.h"
#include "gameplay/flow/GameStateMachine.h"
#include "gameplay/player/PlayerProvider.h"
#include "platform/camera/CameraBrain.h"
#include "platform/di/Scope.h"
#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/Tweens.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <vector>

namespace stopgo::gameplay {

using platform::Transform;
using types::GameStateType;

namespace {
// Degrees from `from` to `to`, signed by the turn about `axis` (0 to 180 either way).
float SignedAngle(glm::vec3 from, glm::vec3 to, glm::vec3 axis) {
    const float lengths = glm::length(from) * glm::length(to);
    // A zero-length vector has no direction, and dividing by its length would give NaN.
    if (lengths < 1e-12f) {
        return 0.f;
    }
    // Rounding can push the ratio just past 1, where acos returns NaN, hence the clamp.
    const float angle = glm::degrees(std::acos(std::clamp(glm::dot(from, to) / lengths, -1.f, 1.f)));
    // The cross product points along the axis for a positive turn: from +X to +Z about +Y gives
    // -90.
    return glm::dot(axis, glm::cross(from, to)) < 0.f ? -angle : angle;
}

// The world box around every renderer of the object and its children (a point at it without any).
platform::Bounds WorldBoundsOf(const Transform& object) {
    std::vector<platform::Renderer*> renderers;
    object.GetGameObject().GetComponentsInChildren(renderers, true);
    if (renderers.empty()) {
        return platform::Bounds::FromPoint(object.Position());
    }
    // Starts from a real box, since a default one could pull in a point that belongs to no
    // renderer.
    platform::Bounds bounds = renderers.front()->WorldBounds();
    for (const auto* renderer : renderers) {
        bounds.Encapsulate(renderer->WorldBounds());
    }
    return bounds;
}
} // namespace

void CameraBehaviourOnFinish::Construct(PlayerProvider& playerProvider) {
    _playerProvider = &playerProvider;
}

void CameraBehaviourOnFinish::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &CameraBehaviourOnFinish::Construct);
}

void CameraBehaviourOnFinish::Awake() {
    _driver = GetGameObject().GetComponent<platform::CameraBrain>();
    // Copied once; the finish move reads only _smoothing, so changing the other value after Awake
    // has no effect on it.
    _smoothing = smoothing;
}

void CameraBehaviourOnFinish::OnEnable() {
    // The callback captures this, so OnDisable must dispose the subscription.
    _stateChanged = GameStateMachine::StateChanged.Subscribe([this](GameStateType state) { OnStateChanged(state); });
}

void CameraBehaviourOnFinish::OnDisable() {
    _stateChanged.Dispose();
    StopMoving();
}

bool CameraBehaviourOnFinish::IsMoving() const {
    return _move.IsActive() || _turn.IsActive();
}

void CameraBehaviourOnFinish::OnStateChanged(GameStateType state) {
    switch (state) {
    case GameStateType::Start:
    case GameStateType::Map:
        FollowVirtualCamera();
        break;
    case GameStateType::Finish:
        MoveToFinishPose();
        break;
    // Other states leave the camera with whichever of the brain or the tweens has it now.
    default:
        break;
    }
}

void CameraBehaviourOnFinish::FollowVirtualCamera() {
    StopMoving();
    if (auto* brain = _driver.Get()) {
        brain->SetEnabled(true);
    }
}

void CameraBehaviourOnFinish::StopMoving() {
    _move.Kill();
    _turn.Kill();
}

void CameraBehaviourOnFinish::MoveToFinishPose() {
    if (auto* brain = _driver.Get()) {
        brain->SetEnabled(false);
    }
    // Whatever is missing, the camera stays where it is rather than flying off to a stale pose.
    const Transform& camera = GetTransform();
    // Seeds the target with the present pose. A pose method that finds no source leaves these
    // values, and the tweens then end where they began.
    _position = camera.Position();
    _rotation = camera.EulerAngles();
    if (_getPositionFromLevelConfig) {
        PoseFromLevelConfig();
    } else {
        const auto* levels = LevelManager::Instance();
        const auto* config = levels ? levels->CurrentLevelConfig() : nullptr;
        const bool withAttraction = config && config->AttractionParameters.Use;
        // An attraction still loading is framed as a level without one.
        if (!(withAttraction && CalculatePosWithAttraction())) {
            CalculatePosWithoutAttraction();
        }
    }
    // Ends the tweens of an earlier Finish before their handles are replaced.
    StopMoving();
    platform::Ref<Transform> transform(&GetTransform());
    _move = platform::Tweens::Move(transform, _position, _smoothing);
    _turn = platform::Tweens::Rotate(transform, _rotation, _smoothing, platform::RotateMode::Shortest);
}

bool CameraBehaviourOnFinish::PoseFromLevelConfig() {
    const auto* levels = LevelManager::Instance();
    const auto* config = levels ? levels->CurrentLevelConfig() : nullptr;
    if (!config) {
        return false;
    }
    _position = config->finishCameraParameters.position;
    _rotation = config->finishCameraParameters.rotation;
    return true;
}

// Maps an object's size to a blend from 0 (small framing) to 1 (big framing). With a widthFactor
// of 0.5 and edges of 3 and 11, a size of (10, 4, 6) measures max(5, 4) = 5 and blends at (5 - 3)
// / 8 = 0.25.
float CameraBehaviourOnFinish::BlendFor(glm::vec3 size) const {
    const float m = std::max(std::max(size.x, size.z) * _framing.widthFactor, size.y);
    const float span = _framing.bigBoundsEdge - _framing.smallBoundsEdge;
    // Equal edges would divide by zero; the small framing is used instead.
    if (span == 0.f) {
        return 0.f;
    }
    return std::clamp((m - _framing.smallBoundsEdge) / span, 0.f, 1.f);
}

// Compares the player's right with the camera's right about the vertical to choose the side to
// frame from. It reads the camera's current pose, so it has to run before the finish tweens move
// it. Without a player the framing is not mirrored.
bool CameraBehaviourOnFinish::NeedToBeInverted() const {
    const auto* player = _playerProvider ? _playerProvider->Player() : nullptr;
    if (!player) {
        return false;
    }
    return SignedAngle(player->GetTransform().Right(), GetTransform().Right(), {0.f, 1.f, 0.f}) < kMirrorAngle;
}

// Returns false without touching the pose while the attraction has no transform, which sends the
// caller on to the suitcase framing.
bool CameraBehaviourOnFinish::CalculatePosWithAttraction() {
    const auto* levels = LevelManager::Instance();
    const Transform* attraction = levels ? levels->AttractionTransform() : nullptr;
    if (!attraction) {
        return false;
    }
    const float t = BlendFor(WorldBoundsOf(*attraction).Size());
    const bool mirrored = NeedToBeInverted();
    glm::vec3 offset = glm::mix(_framing.smallPositionOffset, _framing.bigPositionOffset, t);
    if (mirrored) {
        offset.x = -offset.x;
    }
    // Added after the blend, so the level's distance counts in full at any size: a blended z of
    // -12 and a distance of 25 give 13. The config is not null here because the caller has already
    // read AttractionParameters from it.
    offset.z += levels->CurrentLevelConfig()->AttractionParameters.DistanceToObject;
    // World units along the attraction's axes whatever its scale, so a zero scale is no division.
    _position = attraction->Position() + attraction->Rotation() * offset;
    glm::vec3 turn = glm::mix(_framing.smallRotationOffset, _framing.bigRotationOffset, t);
    // Mirroring left to right reverses yaw and roll but keeps pitch, matching the flipped x
    // offset.
    if (mirrored) {
        turn.y = -turn.y;
        turn.z = -turn.z;
    }
    // Multiplying on the right applies the turn in the attraction's own axes; the result goes back
    // to Euler angles because the tween takes them.
    _rotation = Transform::EulerFromQuat(attraction->Rotation() * Transform::QuatFromEuler(turn));
    return true;
}

bool CameraBehaviourOnFinish::CalculatePosWithoutAttraction() {
    const auto* levels = LevelManager::Instance();
    const Transform* suitcase = levels ? levels->SuitcaseTransform() : nullptr;
    // Last choice of source: without a suitcase the camera keeps the seeded pose.
    if (!suitcase) {
        return false;
    }
    const bool mirrored = NeedToBeInverted();
    const glm::vec3& offset = _framing.positionOffset;
    const float x = mirrored ? -offset.x : offset.x;
    // The offset follows the suitcase's own axes, so the framing turns with it. An x offset of 2
    // puts the camera 2 units to its right, or to its left when mirrored.
    _position = suitcase->Position() + suitcase->Forward() * offset.z + suitcase->Right() * x +
                suitcase->Up() * offset.y;
    const glm::vec3 turn{_framing.rotationOffset.x, mirrored ? -_framing.rotationOffset.y : _framing.rotationOffset.y,
                         mirrored ? -_framing.rotationOffset.z : _framing.rotationOffset.z};
    _rotation = Transform::EulerFromQuat(suitcase->Rotation() * Transform::QuatFromEuler(turn));
    return true;
}

} // namespace stopgo::gameplay

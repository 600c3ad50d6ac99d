#pragma once

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "types/Color.h"

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include <vector>

namespace stopgo::platform {
class GameObject;
class Renderer;
class Rigidbody;
class Transform;
} // namespace stopgo::platform

namespace stopgo::gameplay {

class Character;

// The break-apart effect: pieces under Root fly off with random impulses for the fail-effect
// duration, then are put back, kinematic, in their places and hidden. With a character set, its model
// is hidden while the pieces fly. Used for destroyed obstacles and for the character when it is hit.
class DestroyEffect final : public platform::Component {
public:
    float powerX = 10.f;
    float powerY = 60.f;
    float powerZ = 10.f;

    void SetCharacter(Character* character);
    void SetRoot(platform::GameObject* root);
    platform::GameObject* Root() const { return _root.Get(); }

    // Restarts the effect from the beginning (a running one is stopped).
    void Launch();
    // The character's model hidden, the pieces shown.
    void Show();
    // The character's model shown again, the pieces hidden.
    void Hide();
    // Every piece back at its stored local position and rotation.
    void ResetPositions();
    // Tints every renderer under the effect (through the per-frame material-block pass).
    void SetColor(types::Color color);

    bool IsPlaying();
    // The rigid bodies of the pieces, found under Root when the object wakes.
    std::size_t PieceCount() const { return _rigidbodies.size(); }

protected:
    void Awake() override;

private:
    platform::Routine LaunchRoutine();
    void CollectPieces();
    float EffectDuration() const;

    platform::Ref<Character> _character;
    platform::Ref<platform::GameObject> _root;
    std::vector<platform::Ref<platform::Rigidbody>> _rigidbodies;
    std::vector<platform::Ref<platform::Transform>> _rigidbodiesTR;
    std::vector<glm::vec3> _startPositions;
    std::vector<glm::quat> _startRotations;
    platform::RoutineHandle _launchCor;
    std::vector<platform::Renderer*> _renderers;
    bool _renderersCollected = false;
};

} // namespace stopgo::gameplay

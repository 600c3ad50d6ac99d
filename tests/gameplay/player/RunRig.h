#pragma once

#include "gameplay/player/ICharacterSkinService.h"
#include "platform/di/Scope.h"
#include "support/HeadlessGame.h"
#include "types/CharacterData.h"
#include "types/Colors.h"

#include <functional>
#include <string>

namespace stopgo::platform {
class SplineComputer;
}

namespace stopgo::gameplay {
class Character;
class GameStateMachine;
class GenericPooler;
class InputController;
class ObstacleGeneric;
class PlayerController;
} // namespace stopgo::gameplay

namespace stopgo::gameplay::testing {

// One skin, the default one, with a colour of its own.
class StubSkins final : public ICharacterSkinService {
public:
    StubSkins();
    types::Colors CurrentColors() const override { return colors; }
    const types::CharacterData* CurrentCharacter() const override { return &skin; }
    bool IsDefaultCharacter(std::string_view id) const override { return id == defaultId; }
    void ChangeColorLogic() override {}
    bool CanUnlockSomethingForCoins(std::optional<types::CharacterRarity>) const override { return false; }

    types::CharacterData skin;
    std::string defaultId = "default";
    types::Colors colors;
};

// A straight road along +Z with the player template on it, the touch input, a pooler, a state
// machine whose states do nothing but announce themselves, and the skin model template "TestSkin"
// (a body and a leg on a pivot that swings while running). Launched and ready to run.
class RunRig {
public:
    static constexpr float kStartZ = 10.f;
    static constexpr float kFinishZ = 300.f;
    static constexpr float kAttractionZ = 380.f;
    static constexpr float kEndZ = 420.f;
    static constexpr const char* kSkinTemplate = "TestSkin";

    RunRig();
    ~RunRig();

    void Press() { game.Press(game.ScreenCenter()); }
    void Release() { game.Release(); }
    void Step(int frames = 1) { game.Step(frames); }
    bool RunUntil(const std::function<bool()>& done, int maxFrames) { return game.RunUntil(done, maxFrames); }

    // An obstacle whose trigger box (its one part to hide) stands across the road at z.
    ObstacleGeneric& AddObstacle(float z);
    // Distance run from the road's Start point.
    float Travelled() const;

    test::HeadlessGame game;
    platform::di::Scope scope{"run"};
    StubSkins skins;
    platform::SplineComputer* road = nullptr;
    PlayerController* player = nullptr;
    Character* character = nullptr;
    InputController* input = nullptr;
    GameStateMachine* states = nullptr;
};

} // namespace stopgo::gameplay::testing

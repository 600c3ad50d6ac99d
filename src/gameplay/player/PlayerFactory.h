#pragma once

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::gameplay {

class PlayerController;

// Builds the character from the player template of the static data (PlayerFactory::kPlayerTemplate when the
// data names none) through the game scene's container, and gives it to the road camera to follow.
class PlayerFactory {
public:
    static constexpr const char* kPlayerTemplate = "Gameplay/Player";

    explicit PlayerFactory(platform::di::Scope& scope) : _objectResolver(&scope) {}

    // The new character; null, with an error line, when the template is missing or has no controller.
    PlayerController* CreatePlayer();

private:
    platform::di::Scope* _objectResolver;
};

} // namespace stopgo::gameplay

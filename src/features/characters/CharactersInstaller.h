#pragma once

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::features {

// The skin catalogue's part of the game: its service in the game-scene scope and the skins' model
// templates.
class CharactersInstaller {
public:
    // CharacterService, resolvable as itself, as the frame's ICharacterService and as gameplay's
    // ICharacterSkinService. Register it where the game scope lists the character service.
    static void RegisterGameSceneServices(platform::di::Scope& gameScope);
    // The skin model templates (once per process is enough; again replaces them).
    static void RegisterTemplates();
};

} // namespace stopgo::features

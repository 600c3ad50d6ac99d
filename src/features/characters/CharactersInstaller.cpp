/*
 * Connects the skin feature to the game: CharacterService goes into the scope under its own type
 * and two interfaces, and template registration is passed on to SkinModels.
 */
#include "features/characters/CharactersInstaller.h"

#include "features/characters/CharacterService.h"
#include "features/characters/SkinModels.h"
#include "platform/di/Scope.h"

namespace stopgo::features {

void CharactersInstaller::RegisterGameSceneServices(platform::di::Scope& gameScope) {
    gameScope.Register<CharacterService>()
        .As<frame::ICharacterService>()
        .As<gameplay::ICharacterSkinService>();
}

void CharactersInstaller::RegisterTemplates() {
    SkinModels::RegisterTemplates();
}

} // namespace stopgo::features

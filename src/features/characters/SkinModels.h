#pragma once

#include "features/characters/SkinLook.h"

#include <string_view>

namespace stopgo::platform {
class GameObject;
}
namespace stopgo::frame {
struct CharacterList;
}

namespace stopgo::features {

// The skins' model templates. Each catalogue entry names its template (ModelTemplate) and
// describes its look; one builder turns a look into a model: the body with its eyes, two arms and
// two legs on pivots that the skin animator swings, and the accessory.
class SkinModels {
public:
    static constexpr const char* kFootstepClip = "footstep";
    static constexpr const char* kCheerClip = "cheer";
    static constexpr float kFootstepVolume = 0.25f;
    static constexpr float kCheerVolume = 0.7f;

    // Fills root with the model of look. Hierarchy: "Rig" / "Torso" (holding "BodyCentre" with
    // the body, eyes and accessory, and the "ArmL"/"ArmR" pivots) and the "LegL"/"LegR" pivots;
    // the root carries the Animator, the PlayPlayerSound of its footsteps and cheer, the
    // BoneRestorator and the CharacterModel.
    static void Build(platform::GameObject& root, const SkinLook& look);

    // One template per entry of the packaged skin catalogue (the file the static data loads),
    // replacing earlier registrations.
    static void RegisterTemplates();
    // The same from catalogue text; file names the source in error lines.
    static void RegisterTemplates(std::string_view catalogueText, std::string_view file);

    // Every template the list names that nothing has registered gets the plain model, with an error
    // line naming the skin: such a skin is worn with the plain model instead of none.
    static void CoverMissingTemplates(const frame::CharacterList& list);
};

} // namespace stopgo::features

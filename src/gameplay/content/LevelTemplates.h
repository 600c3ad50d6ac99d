#pragma once

#include "gameplay/levels/DataList.h"

#include <vector>

namespace stopgo::gameplay {

// Registers the level's templates (platform::Templates) under the ids of LevelTemplateCatalog: the
// obstacles, decorations, pick-ups and actors the level files place, and the finish set-up the
// level table names. Each is built from the engine's primitive meshes in the palette's
// colours, with its behaviour component and colliders, so the later behaviours attach to the same
// objects. Registering again replaces the factories (the registry is class-level).
class LevelTemplates {
public:
    static void RegisterAll();
    // The four template lists as the "DataLists/" assets hold them (named so each picks its kind).
    static std::vector<DataList> DataLists();
};

} // namespace stopgo::gameplay

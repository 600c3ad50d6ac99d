/*
 * Runs the registration of each template group and turns the catalogue's arrays into named lists.
 * The lists carry ids only, so an id added to the catalogue also needs a factory registered under
 * it before anything can be built from it.
 */
#include "gameplay/content/LevelTemplates.h"

#include "gameplay/content/ActorTemplates.h"
#include "gameplay/content/DecorationTemplates.h"
#include "gameplay/content/FinishTemplates.h"
#include "gameplay/content/LevelTemplateCatalog.h"
#include "gameplay/content/ObstacleTemplates.h"
#include "gameplay/content/PickUpTemplates.h"

#include <string>

namespace stopgo::gameplay {

void LevelTemplates::RegisterAll() {
    ObstacleTemplates::RegisterAll();
    DecorationTemplates::RegisterAll();
    PickUpTemplates::RegisterAll();
    ActorTemplates::RegisterAll();
    FinishTemplates::RegisterAll();
}

std::vector<DataList> LevelTemplates::DataLists() {
    using Catalog = LevelTemplateCatalog;
    // Each list keeps its array's order, because a level file refers to a template by index:
    // SpinBar is 0, Windmill is 1. Inserting an entry in the middle would change what existing
    // level files place.
    DataList obstacles{std::string(Catalog::kObstaclesListName), {}};
    for (const auto& entry : Catalog::kObstacles) {
        obstacles.Objects.emplace_back(entry.id);
    }
    DataList decorations{std::string(Catalog::kObjectsListName), {}};
    for (const auto& id : Catalog::kDecorations) {
        decorations.Objects.emplace_back(id);
    }
    DataList pickUps{std::string(Catalog::kPickUpListName), {}};
    for (const auto& entry : Catalog::kPickUps) {
        pickUps.Objects.emplace_back(entry.id);
    }
    DataList actors{std::string(Catalog::kInteractablesListName), {}};
    for (const auto& entry : Catalog::kActors) {
        actors.Objects.emplace_back(entry.id);
    }
    return {std::move(obstacles), std::move(decorations), std::move(pickUps), std::move(actors)};
}

} // namespace stopgo::gameplay

#pragma once

#include "gameplay/levels/DataList.h"
#include "gameplay/levels/DataListKind.h"

#include <string>
#include <vector>

namespace stopgo::gameplay {

// The four template lists the level files index, resolved once per run from the list assets and
// kept class-level.
class LevelDataLists {
public:
    // Loads "DataLists/" and resolves it, unless the obstacle list is already known.
    static void Init();
    // Resolves from lists handed in, in order: each list goes to the kind its name picks, a later
    // list replacing an earlier one of the same kind; a list of no kind is logged and ignored.
    static void Resolve(const std::vector<DataList>& lists);
    static bool IsResolved();

    // The resolved list of a kind (empty before resolution or when no asset served it).
    static const std::vector<std::string>& List(DataListKind kind);
    // The template id at a level file's index; null when the index is outside the list (-1 included).
    static const std::string* TemplateAt(DataListKind kind, int index);
};

} // namespace stopgo::gameplay

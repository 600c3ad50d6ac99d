/*
 * Keeps one list of template ids per kind in a static state that is filled by Init or Resolve and
 * read by List and TemplateAt. Reads before that find empty lists.
 */
#include "gameplay/levels/LevelDataLists.h"

#include "platform/core/Log.h"
#include "platform/core/StaticReset.h"

#include <array>
#include <optional>

namespace stopgo::gameplay {

namespace {
// The array has one slot for each enum value, so a new kind needs a larger size.
struct State {
    // Indexed by DataListKind; None stays empty.
    std::array<std::optional<std::vector<std::string>>, 5> lists;
};

// The reset empties the slots, so the next Init loads the assets again.
State& GetState() {
    static State state;
    static platform::StaticResetHook reset{[] { state = State{}; }};
    return state;
}

const std::vector<std::string>& Empty() {
    static const std::vector<std::string> empty;
    return empty;
}
} // namespace

void LevelDataLists::Init() {
    if (IsResolved()) {
        return;
    }
    Resolve(DataList::LoadAll());
}

void LevelDataLists::Resolve(const std::vector<DataList>& lists) {
    State& state = GetState();
    for (const auto& list : lists) {
        const DataListKind kind = DataList::KindOf(list.name);
        if (kind == DataListKind::None) {
            platform::Log::Error("[DataList] " + list.name + " names no template list kind; it is ignored");
            continue;
        }
        state.lists[static_cast<std::size_t>(kind)] = list.Objects;
    }
}

// The obstacle slot alone stands for all of them: without an obstacle list, Init loads the folder
// at each call.
bool LevelDataLists::IsResolved() {
    return GetState().lists[static_cast<std::size_t>(DataListKind::Obstacles)].has_value();
}

const std::vector<std::string>& LevelDataLists::List(DataListKind kind) {
    const auto& list = GetState().lists[static_cast<std::size_t>(kind)];
    return list ? *list : Empty();
}

// The pointer leads into the stored list and holds only until that list is replaced or reset.
const std::string* LevelDataLists::TemplateAt(DataListKind kind, int index) {
    const auto& list = List(kind);
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        return nullptr;
    }
    return &list[static_cast<std::size_t>(index)];
}

} // namespace stopgo::gameplay

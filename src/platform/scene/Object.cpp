/*
 * Gives each live Object a slot in one table and an id made of slot index and generation.
 * Construction reuses a freed slot if there is one, and destruction empties the slot, so Find can
 * tell an old id from the slot's present holder.
 */
#include "platform/scene/Object.h"

#include <vector>

namespace stopgo::platform {

namespace {
struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 1;
};

struct SlotTable {
    std::vector<Slot> slots{Slot{}}; // slot 0 stays null
    std::vector<std::uint32_t> free;
};

SlotTable& Table() {
    static SlotTable table;
    return table;
}
} // namespace

Object::Object() {
    auto& t = Table();
    std::uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(t.slots.size());
        t.slots.emplace_back();
    }
    t.slots[index].object = this;
    _id = ObjectId{index, t.slots[index].generation};
}

Object::~Object() {
    auto& t = Table();
    auto& slot = t.slots[_id.index];
    slot.object = nullptr;
    // An object with id {5, 1} leaves slot 5 at generation 2, so {5, 1} no longer matches.
    ++slot.generation;
    t.free.push_back(_id.index);
}

Object* Object::Find(ObjectId id) {
    auto& t = Table();
    if (id.index == 0 || id.index >= t.slots.size()) {
        return nullptr;
    }
    const auto& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

} // namespace stopgo::platform

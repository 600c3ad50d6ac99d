/*
 * Tracks which elements of one template are in use and which are waiting, as two lists of plain
 * pointers that do not own the elements. Taking an element moves it from the available list to the
 * in-use list, and returning it moves it back. Membership is checked by linear search.
 */
#include "toolkit/pooling/GenericPool.h"

#include <algorithm>
#include <utility>

namespace stopgo::toolkit {

namespace {
// Never reset: an element that outlives a test or a scene must not match a newer pool by accident.
std::uint64_t g_nextPoolId = 1;
} // namespace

// Ids start at 1, which leaves 0 to mean that an element has no pool.
GenericPool::GenericPool(std::string templateId, platform::Transform& parent)
    : _id(g_nextPoolId++), _template(std::move(templateId)), _parent(&parent) {}

IGenericPoolElement* GenericPool::PoolFirst() {
    if (_available.empty()) {
        return nullptr;
    }
    // Taken from the front while returns are appended, so the element that has waited longest goes
    // out first.
    IGenericPoolElement* element = _available.front();
    _available.erase(_available.begin());
    _inUse.push_back(element);
    return element;
}

void GenericPool::AddToPool(IGenericPoolElement& element) {
    element.SetPoolRef(_id);
    // Leaving the other list first keeps the element in at most one list, and the check below
    // makes a repeated call harmless to the lists.
    Erase(_available, &element);
    if (!Contains(_inUse, &element)) {
        _inUse.push_back(&element);
    }
}

// Returning an element twice leaves a single entry. The element's PoolRef is not compared with
// this pool's id, so the caller must pick the right pool.
void GenericPool::ReturnToPool(IGenericPoolElement& element) {
    Erase(_inUse, &element);
    if (!Contains(_available, &element)) {
        _available.push_back(&element);
    }
    element.SetIsCommissioned(false);
}

void GenericPool::RemoveFromPool(IGenericPoolElement& element) {
    Erase(_inUse, &element);
    Erase(_available, &element);
}

void GenericPool::Erase(std::vector<IGenericPoolElement*>& list, IGenericPoolElement* element) {
    if (auto it = std::find(list.begin(), list.end(), element); it != list.end()) {
        list.erase(it);
    }
}

bool GenericPool::Contains(const std::vector<IGenericPoolElement*>& list, IGenericPoolElement* element) {
    return std::find(list.begin(), list.end(), element) != list.end();
}

} // namespace stopgo::toolkit

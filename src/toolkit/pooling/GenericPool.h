#pragma once

#include "platform/scene/Object.h"
#include "platform/scene/Transform.h"
#include "toolkit/pooling/IGenericPoolElement.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace stopgo::toolkit {

// One pool of one template: the elements in use and the available ones waiting, inactive, under
// Parent. An element is in at most one of the two lists. Lists keep insertion order, so which element
// is handed out next is deterministic. The pool's id, unique in the process, is what its elements
// carry in PoolRef.
class GenericPool {
public:
    GenericPool(std::string templateId, platform::Transform& parent);

    std::uint64_t Id() const { return _id; }
    const std::string& Template() const { return _template; }
    platform::Transform* Parent() const { return _parent.Get(); }

    bool HasAvailableElements() const { return !_available.empty(); }
    std::size_t AvailableElementsCount() const { return _available.size(); }
    bool HasInUseElements() const { return !_inUse.empty(); }
    std::size_t InUseElementsCount() const { return _inUse.size(); }
    const std::vector<IGenericPoolElement*>& InUseElements() const { return _inUse; }
    const std::vector<IGenericPoolElement*>& AvailableElements() const { return _available; }

    // Moves the first available element to the in-use list and returns it; null when none is available.
    IGenericPoolElement* PoolFirst();
    // Marks a new element as this pool's and puts it in the in-use list.
    void AddToPool(IGenericPoolElement& element);
    // Moves it to the available list and clears its IsCommissioned.
    void ReturnToPool(IGenericPoolElement& element);
    // Forgets it (its object is being destroyed).
    void RemoveFromPool(IGenericPoolElement& element);

private:
    static void Erase(std::vector<IGenericPoolElement*>& list, IGenericPoolElement* element);
    static bool Contains(const std::vector<IGenericPoolElement*>& list, IGenericPoolElement* element);

    std::uint64_t _id;
    std::string _template;
    platform::Ref<platform::Transform> _parent;
    std::vector<IGenericPoolElement*> _inUse;
    std::vector<IGenericPoolElement*> _available;
};

} // namespace stopgo::toolkit

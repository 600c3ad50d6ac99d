/*
 * Creates, hands out and takes back pooled objects, with one pool per template. A request goes
 * from InstantiateFromPool through TakeFromPool, which finds or makes the pool, to ObtainElement,
 * which reuses a waiting element or builds a new one. Returned elements find their pool through
 * the id stored in PoolRef, so two indexes are kept: by template for requests and by id for
 * returns. SustainPool and InitializeObjects fill the available list ahead of demand.
 */
#include "toolkit/pooling/GenericPooler.h"

#include "platform/core/Log.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "toolkit/pooling/PoolingExt.h"

#include <string>
#include <vector>

namespace stopgo::toolkit {

using platform::GameObject;
using platform::Log;

void GenericPooler::InjectDependencies(platform::di::Scope& scope) {
    _objectResolver = &scope;
}

void GenericPooler::Awake() {
    AfterAwake();
}

void GenericPooler::AfterAwake() {
    PoolingExt::SetGenericPooler(this);
}

// Prefers the injected scope while it is usable, then the scene's. The result is null when there
// is no scene or the scene has no scope.
platform::di::Scope* GenericPooler::Resolver() const {
    if (_objectResolver && !_objectResolver->IsDisposed()) {
        return _objectResolver;
    }
    // A pooler added by code rather than from a template still injects with its scene's scope.
    platform::Scene* scene = GetGameObject().GetScene();
    return scene ? scene->InjectionScope() : nullptr;
}

IGenericPoolElement* GenericPooler::InstantiateFromPool(std::string_view templateId) {
    IGenericPoolElement* element = TakeFromPool(templateId);
    if (element) {
        // Set before Commission runs, so the element already reads as commissioned inside it. A
        // caller using TakeFromPool directly gets neither this flag nor the Commission call.
        element->SetIsCommissioned(true);
        element->Commission();
    }
    return element;
}

IGenericPoolElement* GenericPooler::TakeFromPool(std::string_view templateId) {
    GenericPool* pool = FindPool(templateId);
    if (!pool) {
        pool = &InstantiatePool(templateId);
    }
    return ObtainElement(*pool);
}

// Both calls in this class come after FindPool has returned null, because the library assignment
// would replace a pool already stored under the same template.
GenericPool& GenericPooler::InstantiatePool(std::string_view templateId) {
    GameObject& parent = GameObject::Create(std::string(templateId) + " pool", &GetTransform());
    auto pool = std::make_unique<GenericPool>(std::string(templateId), parent.GetTransform());
    GenericPool& ref = *pool;
    // The plain pointer stays valid after the move into the library, since moving a unique_ptr
    // does not move the pool itself.
    _hashReference[ref.Id()] = &ref;
    _poolerLibrary[std::string(templateId)] = std::move(pool);
    return ref;
}

IGenericPoolElement* GenericPooler::ObtainElement(GenericPool& pool) {
    if (pool.HasAvailableElements()) {
        return pool.PoolFirst();
    }
    return InstantiateNew(pool);
}

// The new element is in neither list and has no PoolRef yet. InstantiateNew and InitializeObjects
// each finish that in their own way.
IGenericPoolElement* GenericPooler::BuildElement(GenericPool& pool) {
    GameObject* object = platform::Templates::Instantiate(pool.Template(), pool.Parent(), Resolver());
    if (!object) {
        return nullptr; // Templates has logged the unknown id
    }
    // The root object is asked first, so an element there wins over one on a child.
    auto* element = object->GetComponent<IGenericPoolElement>();
    if (!element) {
        element = object->GetComponentInChildren<IGenericPoolElement>(true);
    }
    if (!element) {
        Log::Error("[Pooling] template '" + pool.Template() + "' has no pool element; object dropped");
        platform::SceneManager::Destroy(object);
    }
    return element;
}

IGenericPoolElement* GenericPooler::InstantiateNew(GenericPool& pool) {
    IGenericPoolElement* element = BuildElement(pool);
    if (element) {
        // Joins the pool before the hook runs, so an override sees an element that already has its
        // PoolRef and is listed as in use.
        pool.AddToPool(*element);
        OnInstantiatePostProcess(*element);
    }
    return element;
}

void GenericPooler::OnInstantiatePostProcess(IGenericPoolElement&) {}

void GenericPooler::SustainPool(std::string_view templateId, int count, bool usesAutoPool,
                                glm::vec3 position) {
    if (count < 0) {
        Log::Error("[Pooling] a pool of '" + std::string(templateId) + "' cannot hold " +
                   std::to_string(count) + " elements; it is kept empty");
        count = 0;
    }
    GenericPool* pool = FindPool(templateId);
    if (!pool) {
        // A pool is made even for 0 elements, so the template's pool exists from here on.
        InitializeObjects(templateId, count, usesAutoPool, position);
        return;
    }
    // Elements in use do not count: with 2 available, 10 in use and a count of 5, 3 more are
    // built.
    const int have = static_cast<int>(pool->AvailableElementsCount());
    if (have == count) {
        return;
    }
    if (have < count) {
        InitializeObjects(templateId, count - have, usesAutoPool, position);
        return;
    }
    // Trim from the back, so the elements handed out next stay the oldest ones.
    std::vector<IGenericPoolElement*> extra(pool->AvailableElements().begin() + count,
                                            pool->AvailableElements().end());
    // Walks a copy because RemoveFromPool edits the available list. With 5 available and a count
    // of 3, the copy holds the last 2.
    for (IGenericPoolElement* element : extra) {
        // Dropped from the list before its object is destroyed, so the pool cannot hand out an
        // element that is going away.
        pool->RemoveFromPool(*element);
        platform::SceneManager::Destroy(&element->ElementObject());
    }
}

void GenericPooler::InitializeObjects(std::string_view templateId, int count, bool usesAutoPool,
                                      glm::vec3 position) {
    GenericPool* pool = FindPool(templateId);
    if (!pool) {
        pool = &InstantiatePool(templateId);
    }
    for (int i = 0; i < count; ++i) {
        IGenericPoolElement* element = BuildElement(*pool);
        if (!element) {
            // Stops at the first failure, since the remaining rounds would use the same template.
            // Elements built earlier stay in the pool.
            return;
        }
        element->ElementObject().SetActive(false);
        element->ElementObject().GetTransform().SetPosition(position);
        element->SetUsesAutoPool(usesAutoPool);
        // Must precede the return, because the pooler looks up the pool by this id. Pre-warmed
        // elements skip AddToPool, which sets it for those built on demand, and also
        // OnInstantiatePostProcess.
        element->SetPoolRef(pool->Id());
        PoolingExt::ReturnToPool(*element);
    }
}

void GenericPooler::ReturnToPool(IGenericPoolElement& element) {
    // An element with PoolRef 0 or another pooler's pool id finds nothing here, as ids are unique
    // across poolers.
    GenericPool* pool = FindPoolById(element.PoolRef());
    if (!pool) {
        Log::Error("[Pooling] '" + element.ElementObject().Name() +
                   "' was given back to a pooler without its pool");
        return;
    }
    element.ElementTransform().SetParent(pool->Parent(), false);
    pool->ReturnToPool(element);
}

void GenericPooler::RemoveFromPool(IGenericPoolElement& element) {
    if (GenericPool* pool = FindPoolById(element.PoolRef())) {
        pool->RemoveFromPool(element);
    }
}

// Only looks up and never creates, so null tells callers that the template has no pool yet.
GenericPool* GenericPooler::FindPool(std::string_view templateId) const {
    auto it = _poolerLibrary.find(templateId);
    return it == _poolerLibrary.end() ? nullptr : it->second.get();
}

GenericPool* GenericPooler::FindPoolById(std::uint64_t poolId) const {
    auto it = _hashReference.find(poolId);
    return it == _hashReference.end() ? nullptr : it->second;
}

// Visits pools in the sorted order of their template ids. The callback must not add pools while
// templates are being walked if it relies on seeing a fixed set.
void GenericPooler::ForEachPool(const std::function<void(GenericPool&)>& fn) const {
    for (const auto& [id, pool] : _poolerLibrary) {
        fn(*pool);
    }
}

} // namespace stopgo::toolkit

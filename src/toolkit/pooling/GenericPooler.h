#pragma once

#include "platform/scene/Component.h"
#include "toolkit/pooling/GenericPool.h"
#include "toolkit/pooling/IGenericPoolElement.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::toolkit {

// Keeps one pool per template and hands out their elements. Pools are keyed by the template's id
// (its identity), and elements name their pool by its unique id, so two templates can never share
// a pool. New elements, pre-warmed ones included, are built through the container, so they are
// injected before their components wake. Registers itself as PoolingExt's generic pooler when its
// object is created (the newest one wins).
class GenericPooler : public platform::Component {
public:
    void InjectDependencies(platform::di::Scope& scope) override;

    // Takes an element of the template, sets IsCommissioned and calls Commission. Null, with an error
    // line, for a template that builds no object or an object without a pool element.
    IGenericPoolElement* InstantiateFromPool(std::string_view templateId);
    // The template's pool (created on first use), then an available element or a new one.
    IGenericPoolElement* TakeFromPool(std::string_view templateId);
    // A new empty pool under a fresh child object of the pooler.
    GenericPool& InstantiatePool(std::string_view templateId);

    // Makes the template's pool hold exactly count available elements, creating (inactive, at
    // position) or destroying available ones as needed.
    void SustainPool(std::string_view templateId, int count, bool usesAutoPool, glm::vec3 position);
    // Adds count new available elements to the template's pool, inactive and at position.
    void InitializeObjects(std::string_view templateId, int count, bool usesAutoPool, glm::vec3 position);

    // Re-parents the element under its pool's parent and moves it to the available list. An element
    // whose pool this pooler does not have is logged and left alone.
    void ReturnToPool(IGenericPoolElement& element);
    // Forgets the element; nothing when its pool is unknown.
    virtual void RemoveFromPool(IGenericPoolElement& element);

    GenericPool* FindPool(std::string_view templateId) const;
    GenericPool* FindPoolById(std::uint64_t poolId) const;
    // Every pool, by template id.
    void ForEachPool(const std::function<void(GenericPool&)>& fn) const;

protected:
    void Awake() override;
    // Registers this pooler with PoolingExt; the auto pooler registers as the auto pooler instead.
    virtual void AfterAwake();
    virtual IGenericPoolElement* ObtainElement(GenericPool& pool);
    virtual IGenericPoolElement* InstantiateNew(GenericPool& pool);
    virtual void OnInstantiatePostProcess(IGenericPoolElement& element);

    const std::map<std::string, std::unique_ptr<GenericPool>, std::less<>>& Library() const {
        return _poolerLibrary;
    }

private:
    platform::di::Scope* Resolver() const;
    // Builds one element of the pool's template under its parent, or null (logged).
    IGenericPoolElement* BuildElement(GenericPool& pool);

    platform::di::Scope* _objectResolver = nullptr;
    std::map<std::string, std::unique_ptr<GenericPool>, std::less<>> _poolerLibrary;
    std::unordered_map<std::uint64_t, GenericPool*> _hashReference;
};

} // namespace stopgo::toolkit

#pragma once

#include "platform/di/IDisposable.h"
#include "platform/di/TypeId.h"

#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

namespace stopgo::platform::di {

class Scope;

namespace detail {

using OwnedPtr = std::unique_ptr<void, void (*)(void*)>;
using Caster = void* (*)(void*);

template <class T> void DeleteAs(void* object) {
    std::default_delete<T>{}(static_cast<T*>(object));
}

template <class T, class I> void* Upcast(void* object) {
    return static_cast<I*>(static_cast<T*>(object));
}

// What a factory made, type-erased: the owner, the object and, when it has one, its IDisposable side.
struct Created {
    OwnedPtr owned{nullptr, nullptr};
    void* instance = nullptr;
    IDisposable* disposable = nullptr;
};

class RegistrationBase {
public:
    virtual ~RegistrationBase() = default;
};

// One registration of a scope: how to make the instance and, once made, the instance itself.
struct Entry {
    const std::type_info* type = nullptr;
    std::function<Created(Scope&)> create; // empty for an external instance
    Created made;
    bool creating = false;
    std::unique_ptr<RegistrationBase> handle;
};

// Makes `entry` resolvable as `alias` through `cast` (defined with Scope).
void BindAlias(Scope& scope, TypeId alias, const std::type_info& aliasType, Entry& entry, Caster cast);

template <class T> IDisposable* DisposableOf(T* object) {
    if constexpr (std::is_base_of_v<IDisposable, T>) {
        return object;
    } else if constexpr (std::is_polymorphic_v<T>) {
        // A factory may return a derived class that is disposable although T is not.
        return dynamic_cast<IDisposable*>(object);
    } else {
        return nullptr;
    }
}

} // namespace detail

// Returned by Scope::Register: adds the interfaces or bases the same instance is resolvable as.
template <class T> class Registration final : public detail::RegistrationBase {
public:
    // `scope.Register<AdsService>().As<IAdsService>()`: one instance, found under both types.
    template <class I> Registration& As() {
        static_assert(std::is_base_of_v<I, T>, "As<I>: I must be a base of the registered type");
        detail::BindAlias(_scope, TypeIdOf<I>(), typeid(I), _entry, &detail::Upcast<T, I>);
        return *this;
    }

    Registration(Scope& scope, detail::Entry& entry) : _scope(scope), _entry(entry) {}

private:
    Scope& _scope;
    detail::Entry& _entry;
};

} // namespace stopgo::platform::di

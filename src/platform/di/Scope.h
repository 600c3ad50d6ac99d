#pragma once

#include "platform/di/IDisposable.h"
#include "platform/di/Registration.h"
#include "platform/di/ResolutionError.h"
#include "platform/di/TypeId.h"

#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>
#include <vector>

namespace stopgo::platform::di {

namespace detail {
template <class T>
concept HasConstruct = requires {
    &T::Construct;
};
} // namespace detail

// The dependency-injection container: single-instance registrations resolved by type, a root scope
// and child scopes that see their parent's registrations. Instances are created on first resolve (or
// by Build, in registration order) and disposed, then destroyed, in reverse order of creation.
// Resolution failures throw ResolutionError, which the engine catches around component callbacks.
class Scope {
public:
    // A scope with a parent registers with it: disposing the parent disposes this scope first.
    explicit Scope(std::string name = "root", Scope* parent = nullptr);
    ~Scope(); // calls Dispose()
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    // Registers concrete T, made once by factory (which receives this scope to resolve what it needs).
    template <class T> Registration<T>& Register(std::function<std::unique_ptr<T>(Scope&)> factory) {
        auto create = [factory = std::move(factory)](Scope& scope) {
            std::unique_ptr<T> object = factory(scope);
            if (!object) {
                scope.ThrowNullFactory(typeid(T));
            }
            T* raw = object.get();
            return detail::Created{detail::OwnedPtr(object.release(), &detail::DeleteAs<T>), raw,
                                   detail::DisposableOf(raw)};
        };
        auto& entry = AddEntry(typeid(T), std::move(create));
        return AddHandle<T>(entry);
    }

    // Registers T made from `T(Scope&)` when it has that constructor, otherwise default-constructed and
    // then given its `Construct(...)` dependencies through Inject when it declares one.
    template <class T> Registration<T>& Register() {
        return Register<T>([](Scope& scope) {
            if constexpr (std::is_constructible_v<T, Scope&>) {
                return std::make_unique<T>(scope);
            } else {
                static_assert(std::is_default_constructible_v<T>,
                              "Register<T>(): T needs a T(Scope&) or default constructor, or a factory");
                auto object = std::make_unique<T>();
                if constexpr (detail::HasConstruct<T>) {
                    scope.Inject(object.get(), &T::Construct);
                }
                return object;
            }
        });
    }

    // Makes an object owned elsewhere resolvable; the scope never disposes or destroys it.
    template <class T> Registration<T>& RegisterInstance(T& external) {
        auto& entry = AddEntry(typeid(T), nullptr);
        entry.made.instance = &external;
        return AddHandle<T>(entry);
    }

    // Own registrations first, then the parent's (whose instance lives in the parent).
    template <class T> T& Resolve() { return *static_cast<T*>(ResolveRaw(TypeIdOf<T>(), typeid(T), true)); }
    // Null when T is registered nowhere up the chain; cycles and factory failures still throw.
    template <class T> T* TryResolve() {
        return static_cast<T*>(ResolveRaw(TypeIdOf<T>(), typeid(T), false));
    }
    template <class T> bool IsRegistered() const { return IsBound(TypeIdOf<T>()); }

    // Creates every registration not yet created, in registration order.
    void Build();
    std::unique_ptr<Scope> CreateChild(std::string name);

    // Calls obj->*construct with every argument resolved by type. Arguments are resolved left to
    // right, so creation order follows the parameter list.
    template <class C, class... Args>
    void Inject(std::type_identity_t<C>* obj, void (C::*construct)(Args...)) {
        static_assert((std::is_lvalue_reference_v<Args> && ...),
                      "Construct takes its dependencies by reference");
        if (obj == nullptr) {
            ReportNullInject(typeid(C));
            return;
        }
        std::tuple<Args...> dependencies{Resolve<std::remove_cvref_t<Args>>()...};
        std::apply([&](auto&... args) { (obj->*construct)(args...); }, dependencies);
    }

    // Disposes child scopes, then calls Dispose on this scope's IDisposable instances, then destroys
    // them, each pass in reverse order of creation. Idempotent; resolving afterwards throws.
    void Dispose();

    const std::string& Name() const { return _name; }
    Scope* Parent() const { return _parent; }
    bool IsDisposed() const { return _disposed; }

private:
    friend void detail::BindAlias(Scope&, TypeId, const std::type_info&, detail::Entry&, detail::Caster);

    struct Binding {
        detail::Entry* entry;
        detail::Caster cast;
    };

    template <class T> Registration<T>& AddHandle(detail::Entry& entry) {
        auto handle = std::make_unique<Registration<T>>(*this, entry);
        auto& ref = *handle;
        entry.handle = std::move(handle);
        Bind(TypeIdOf<T>(), typeid(T), entry, &Identity);
        return ref;
    }
    static void* Identity(void* object) { return object; }

    detail::Entry& AddEntry(const std::type_info& type, std::function<detail::Created(Scope&)> create);
    void Bind(TypeId id, const std::type_info& type, detail::Entry& entry, detail::Caster cast);
    bool IsBound(TypeId id) const;
    void* ResolveRaw(TypeId id, const std::type_info& type, bool required);
    void* Instantiate(detail::Entry& entry);
    [[noreturn]] void ThrowNullFactory(const std::type_info& type) const;
    void ReportNullInject(const std::type_info& type) const;

    std::string _name;
    Scope* _parent;
    std::vector<Scope*> _children;                        // not owned
    std::vector<std::unique_ptr<detail::Entry>> _entries; // registration order
    std::unordered_map<TypeId, Binding> _bindings;
    std::vector<detail::Entry*> _created;  // creation order
    std::vector<detail::Entry*> _creating; // the chain being created now, for cycle reports
    bool _disposed = false;
};

} // namespace stopgo::platform::di

/*
 * Stores registrations, finds them up the parent chain, creates their instances on demand and
 * tears them down. Entries own the instances, while bindings map type ids to entries, so several
 * ids can lead to one instance. A resolve climbs from the asking scope to the nearest binding, and
 * the scope holding it runs the factory, which may resolve further types recursively. Teardown
 * walks the recorded creation order backwards.
 */
#include "platform/di/Scope.h"

#include "platform/core/Log.h"

#include <algorithm>
#include <cstdlib>
#include <cxxabi.h>
#include <exception>

namespace stopgo::platform::di {

namespace {

// Readable C++ type names for error messages ("stopgo::AdsService", not "N6stopgo10AdsServiceE").
std::string TypeName(const std::type_info& type) {
    int status = 0;
    // The demangler returns a malloc'd buffer, hence std::free as the deleter. If it fails, the
    // mangled name is returned instead.
    std::unique_ptr<char, void (*)(void*)> demangled(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

} // namespace

// Registration.h only forward-declares Scope, so its templates reach the private Bind through this
// friend function.
void detail::BindAlias(Scope& scope, TypeId alias, const std::type_info& aliasType, Entry& entry,
                       Caster cast) {
    scope.Bind(alias, aliasType, entry, cast);
}

Scope::Scope(std::string name, Scope* parent) : _name(std::move(name)), _parent(parent) {
    if (_parent != nullptr) {
        _parent->_children.push_back(this);
    }
}

Scope::~Scope() {
    Dispose();
    // A child may outlive this scope. Clearing its parent pointer keeps its own destructor from
    // touching a destroyed parent.
    for (Scope* child : _children) {
        child->_parent = nullptr;
    }
    if (_parent != nullptr) {
        std::erase(_parent->_children, this);
    }
}

std::unique_ptr<Scope> Scope::CreateChild(std::string name) {
    return std::make_unique<Scope>(std::move(name), this);
}

detail::Entry& Scope::AddEntry(const std::type_info& type, std::function<detail::Created(Scope&)> create) {
    auto entry = std::make_unique<detail::Entry>();
    entry->type = &type;
    entry->create = std::move(create);
    // Each entry has its own heap allocation because bindings, handles and the creation lists keep
    // its address while this vector grows.
    _entries.push_back(std::move(entry));
    return *_entries.back();
}

void Scope::Bind(TypeId id, const std::type_info& type, detail::Entry& entry, detail::Caster cast) {
    auto [it, inserted] = _bindings.try_emplace(id, Binding{&entry, cast});
    if (!inserted) {
        Log::Error("[DI] " + TypeName(type) + " is registered twice in scope '" + _name +
                   "'; the later registration wins");
        // Only the binding moves to the new entry; the earlier one stays in _entries, so Build
        // still creates it.
        it->second = Binding{&entry, cast};
    }
}

bool Scope::IsBound(TypeId id) const {
    for (const Scope* s = this; s != nullptr; s = s->_parent) {
        if (s->_bindings.contains(id)) {
            return true;
        }
    }
    return false;
}

void* Scope::ResolveRaw(TypeId id, const std::type_info& type, bool required) {
    for (Scope* s = this; s != nullptr; s = s->_parent) {
        // Checked at each scope on the climb before its bindings are searched, so an optional
        // resolve throws here too.
        if (s->_disposed) {
            throw ResolutionError("di: cannot resolve " + TypeName(type) + ": scope '" + s->_name +
                                  "' is disposed");
        }
        auto it = s->_bindings.find(id);
        if (it != s->_bindings.end()) {
            // Created by the scope that holds the registration, so it only sees that scope's chain.
            return it->second.cast(s->Instantiate(*it->second.entry));
        }
    }
    if (!required) {
        return nullptr;
    }
    throw ResolutionError("di: " + TypeName(type) + " is not registered in scope '" + _name +
                          "' or its parents");
}

void* Scope::Instantiate(detail::Entry& entry) {
    // External instances also return here, since theirs is set at registration; their empty
    // factory is never called.
    if (entry.made.instance != nullptr) {
        return entry.made.instance;
    }
    if (entry.creating) {
        std::string chain;
        // The report starts at the repeated entry and leaves out whatever led into the cycle. If
        // A's factory resolves B and B's resolves A, _creating holds A, B and the text reads "A ->
        // B -> A".
        const auto first = std::find(_creating.begin(), _creating.end(), &entry);
        for (auto it = first; it != _creating.end(); ++it) {
            chain += TypeName(*(*it)->type) + " -> ";
        }
        throw ResolutionError("di: dependency cycle: " + chain + TypeName(*entry.type));
    }
    entry.creating = true;
    _creating.push_back(&entry);
    detail::Created made;
    try {
        made = entry.create(*this);
    } catch (...) {
        // Undoing both marks lets a later resolve run the factory again instead of reporting a
        // false cycle.
        entry.creating = false;
        _creating.pop_back();
        throw;
    }
    entry.creating = false;
    _creating.pop_back();
    entry.made = std::move(made);
    // Recorded only after the factory returns, so dependencies come first: when A's factory
    // creates B in this scope, the order is B, A and teardown takes A before B.
    _created.push_back(&entry);
    return entry.made.instance;
}

void Scope::Build() {
    if (_disposed) {
        Log::Error("[DI] Build on disposed scope '" + _name + "' ignored");
        return;
    }
    // Index loop: a factory may register more.
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i]->create) {
            Instantiate(*_entries[i]);
        }
    }
}

void Scope::Dispose() {
    if (_disposed) {
        return;
    }
    // Set before any teardown, so a nested Dispose returns at once and a resolve made from an
    // instance's Dispose throws.
    _disposed = true;
    // Children first: their instances may hold references into this scope. Re-scanned each time because
    // disposing one child may destroy another.
    for (;;) {
        const auto live =
            std::find_if(_children.rbegin(), _children.rend(), [](Scope* c) { return !c->_disposed; });
        if (live == _children.rend()) {
            break;
        }
        (*live)->Dispose();
    }
    for (auto it = _created.rbegin(); it != _created.rend(); ++it) {
        IDisposable* disposable = (*it)->made.disposable;
        if (disposable == nullptr) {
            continue;
        }
        // Caught per instance, so one failure does not stop the remaining Dispose calls or escape
        // through the destructor.
        try {
            disposable->Dispose();
        } catch (const std::exception& e) {
            Log::Error("[DI] Dispose of " + TypeName(*(*it)->type) + " threw: " + e.what());
        } catch (...) {
            Log::Error("[DI] Dispose of " + TypeName(*(*it)->type) + " threw");
        }
    }
    // Destruction waits until the whole Dispose pass is over, so an instance can still use its
    // dependencies in this scope while disposing.
    while (!_created.empty()) {
        detail::Entry* entry = _created.back();
        _created.pop_back();
        // Moved out first so a destructor that looks at the scope never sees a half-destroyed instance.
        detail::Created made = std::move(entry->made);
        entry->made = detail::Created{};
        made.owned.reset();
    }
}

void Scope::ThrowNullFactory(const std::type_info& type) const {
    throw ResolutionError("di: the factory of " + TypeName(type) + " in scope '" + _name + "' returned null");
}

void Scope::ReportNullInject(const std::type_info& type) const {
    Log::Error("[DI] Inject into a null " + TypeName(type) + " in scope '" + _name + "' ignored");
}

} // namespace stopgo::platform::di

#pragma once

#include "platform/core/Log.h"
#include "platform/scene/Object.h"
#include "ui/factories/TemplateInstance.h"

#include <map>
#include <set>
#include <string>

namespace stopgo::platform {
class Transform;
namespace di {
class Scope;
}
} // namespace stopgo::platform

namespace stopgo::ui {

// What the screens' and the popups' factories share: each view of a type is made once, from its
// template, under its root and through the container (its Construct methods run before its creation
// callbacks), named after its type (NameOf, beside each type enum), and handed out again while it lives. A type that cannot be made
// logs once.
template <class View, class Type>
class OncePerTypeFactory {
protected:
    using SetType = void (View::*)(Type);

    OncePerTypeFactory(const char* owner, const char* kind, platform::di::Scope& resolver, SetType setType)
        : _owner(owner), _kind(kind), _resolver(resolver), _setType(setType) {}

    // templateId is null when the UI static data has no row for the type.
    View* GetOrCreate(Type type, const std::string* templateId, platform::Transform& parent) {
        if (auto it = _instances.find(type); it != _instances.end()) {
            if (View* cached = it->second.Get()) {
                return cached;
            }
        }
        const std::string name(types::NameOf(type));
        bool reported = _reported.contains(type);
        View* view = nullptr;
        if (!templateId) {
            if (!reported) {
                platform::Log::Error("[" + std::string(_owner) + "] cannot make the " + _kind + " " + name +
                                     ": the UI static data has no row for it");
            }
            reported = true;
        } else {
            view = TemplateInstance::Make<View>(_owner, *templateId, &parent, &_resolver, name, reported);
        }
        if (reported) {
            _reported.insert(type);
        }
        if (!view) {
            return nullptr;
        }
        (view->*_setType)(type);
        _instances[type] = platform::Ref<View>(view);
        return view;
    }

private:
    const char* _owner;
    const char* _kind;
    platform::di::Scope& _resolver;
    SetType _setType;
    std::map<Type, platform::Ref<View>> _instances;
    std::set<Type> _reported;
};

} // namespace stopgo::ui

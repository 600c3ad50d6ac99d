#pragma once

#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"

#include <string>
#include <string_view>
#include <utility>

namespace stopgo::ui {

// The one-of-a-kind UI objects (tab bar, currency panel, overlays): built from a template through
// the container and found again by their component.
class TemplateInstance {
public:
    // Builds templateId under parent (null: a scene root), names the object and returns its T; null
    // when the template is unknown or has no T, with an error line from owner unless reported was
    // set (it is set then, so a caller asking every frame logs once).
    template <class T>
    static T* Make(std::string_view owner, std::string_view templateId, platform::Transform* parent,
                   platform::di::Scope* resolver, std::string name, bool& reported) {
        if (!platform::Templates::Has(templateId)) {
            Error(owner, "no template '" + std::string(templateId) + "' is registered", reported);
            return nullptr;
        }
        platform::GameObject* object = platform::Templates::Instantiate(templateId, parent, resolver);
        T* component = object ? object->GetComponent<T>() : nullptr;
        if (!component) {
            if (object) {
                platform::SceneManager::Destroy(object);
            }
            Error(owner, "the template '" + std::string(templateId) + "' lacks its main component", reported);
            return nullptr;
        }
        object->SetName(std::move(name));
        return component;
    }

private:
    static void Error(std::string_view owner, const std::string& why, bool& reported) {
        if (!std::exchange(reported, true)) {
            platform::Log::Error("[" + std::string(owner) + "] " + why);
        }
    }
};

} // namespace stopgo::ui

#pragma once

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "platform/scene/Object.h"
#include "platform/ui/RectTransform.h"
#include "ui/factories/TemplateInstance.h"
#include "ui/roots/UIRootView.h"

#include <string>
#include <string_view>

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::ui {

// Makes the one T of the game scene's UI under its root of the UI root view, from the template the
// UI static data names, through the container, the first time it is asked for (again if the held
// one was destroyed).
template <class T> class HeldInstanceFactory {
public:
    using TemplateField = std::string frame::UIStaticData::*;
    using RootOf = platform::RectTransform& (UIRootView::*)() const;

    // owner names the factory in error lines; templateField is the static-data field with the
    // template id; root picks the parent among the UI root view's roots; objectName names the made
    // object.
    HeldInstanceFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService,
                        UIRootView& uiRoot, std::string_view owner, TemplateField templateField, RootOf root,
                        std::string_view objectName)
        : _resolver(resolver), _staticDataService(staticDataService), _uiRoot(uiRoot), _owner(owner),
          _templateField(templateField), _root(root), _objectName(objectName) {}

    // The held T, made when none is held or it was destroyed; null, with one error line for the
    // factory's life, when the template is missing.
    T* GetOrCreate() {
        if (auto* held = _instance.Get()) {
            return held;
        }
        auto* instance =
            TemplateInstance::Make<T>(_owner, _staticDataService.UIStaticData().*_templateField,
                                      &(_uiRoot.*_root)().GetTransform(), &_resolver, _objectName, _reported);
        _instance = platform::Ref<T>(instance);
        return instance;
    }

private:
    platform::di::Scope& _resolver;
    frame::IStaticDataService& _staticDataService;
    UIRootView& _uiRoot;
    std::string _owner;
    TemplateField _templateField;
    RootOf _root;
    std::string _objectName;
    platform::Ref<T> _instance;
    bool _reported = false;
};

} // namespace stopgo::ui

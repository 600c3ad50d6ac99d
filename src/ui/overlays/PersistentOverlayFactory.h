#pragma once

#include "frame/staticdata/IStaticDataService.h"
#include "frame/staticdata/UIStaticData.h"
#include "platform/scene/Object.h"
#include "platform/scene/SceneManager.h"
#include "ui/factories/TemplateInstance.h"

#include <string>
#include <string_view>

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::ui {

// Makes the one T overlay, from the template the UI static data names, at the top of the hierarchy
// and surviving scene loads. It loads the static data itself, since an overlay can be up before the
// start-up sequence loads it.
template <class T> class PersistentOverlayFactory {
public:
    using TemplateField = std::string frame::UIStaticData::*;

    // owner names the factory in error lines; templateField is the static-data field with the
    // template id; objectName names the made object.
    PersistentOverlayFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService,
                             std::string_view owner, TemplateField templateField, std::string_view objectName)
        : _resolver(resolver), _staticDataService(staticDataService), _owner(owner),
          _templateField(templateField), _objectName(objectName) {}

    // The held overlay, made when none is held or it was destroyed; null, with one error line for
    // the factory's life, when the template is missing.
    T* GetOrCreate() {
        if (auto* held = _overlay.Get()) {
            return held;
        }
        _staticDataService.Load();
        auto* overlay = TemplateInstance::Make<T>(_owner, _staticDataService.UIStaticData().*_templateField,
                                                  nullptr, &_resolver, _objectName, _reported);
        if (overlay) {
            platform::SceneManager::DontDestroyOnLoad(overlay->GetGameObject());
        }
        _overlay = platform::Ref<T>(overlay);
        return overlay;
    }

private:
    platform::di::Scope& _resolver;
    frame::IStaticDataService& _staticDataService;
    std::string _owner;
    TemplateField _templateField;
    std::string _objectName;
    platform::Ref<T> _overlay;
    bool _reported = false;
};

} // namespace stopgo::ui

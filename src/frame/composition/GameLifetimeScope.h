#pragma once

#include "platform/di/Scope.h"
#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

#include <memory>

namespace stopgo::frame {

// The game scene's scope of single-instance services: built with each load of the scene and
// disposed with it, so every reload gets new game-scene services. The scene's unload disposes it
// after every object of the scene (those made while it ran too) has been torn down; this component
// owns it until then.
class GameLifetimeScope final : public platform::Component {
public:
    explicit GameLifetimeScope(std::unique_ptr<platform::di::Scope> scope) : _scope(std::move(scope)) {}
    // Destroyed on its own (not by an unload), it takes the scope along: the scene must not keep it.
    ~GameLifetimeScope() override {
        if (platform::Scene* scene = GetGameObject().GetScene();
            scene && scene->InjectionScope() == _scope.get()) {
            scene->SetInjectionScope(nullptr);
        }
    }

    platform::di::Scope& Scope() const { return *_scope; }

private:
    std::unique_ptr<platform::di::Scope> _scope;
};

} // namespace stopgo::frame

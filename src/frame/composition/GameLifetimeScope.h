#pragma once

#include "platform/di/Scope.h"
#include "platform/scene/Component.h"

#include <memory>

namespace stopgo::frame {

// The game scene's scope of single-instance services: built with each load of the scene and
// disposed with it, so every reload gets new game-scene services. Put it on the scene's last root
// object: the scene's other components then go before the services they hold.
class GameLifetimeScope final : public platform::Component {
public:
    explicit GameLifetimeScope(std::unique_ptr<platform::di::Scope> scope) : _scope(std::move(scope)) {}

    platform::di::Scope& Scope() const { return *_scope; }

protected:
    void OnDestroy() override { _scope->Dispose(); }

private:
    std::unique_ptr<platform::di::Scope> _scope;
};

} // namespace stopgo::frame

#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::gameplay {

// Base of the level actors: the template's type key, the parameter text of the level file, the
// reaction to the actor's trigger and the reset for a new run.
class InteractableObject : public platform::Component {
public:
    const std::string& TypeId() const { return _typeId; }
    void SetTypeId(std::string typeId) { _typeId = std::move(typeId); }

    virtual std::optional<std::string> GetParams() const { return std::nullopt; }
    // False, with the reason in *problem, when the text is malformed; an empty text changes nothing.
    virtual bool SetParams(std::string_view objectParams, std::string* problem = nullptr);
    // The character touched the actor's trigger.
    virtual void Interract() = 0;
    // Back to the start for a new run.
    virtual void Restart() {}

private:
    std::string _typeId;
};

} // namespace stopgo::gameplay

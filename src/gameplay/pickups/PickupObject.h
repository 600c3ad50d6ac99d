#pragma once

#include "platform/scene/Component.h"

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::gameplay {

// Base of the level's pick-ups: the template's type key and the parameter text of the level file.
class PickupObject : public platform::Component {
public:
    const std::string& TypeId() const { return _typeId; }
    void SetTypeId(std::string typeId) { _typeId = std::move(typeId); }

    // Back for a new run (restart): the object is active again.
    virtual void OnReset();
    virtual std::optional<std::string> GetParams() const { return std::nullopt; }
    // Applies the level file's text; a static pick-up ignores it. False, with the reason in *problem,
    // when the text is malformed.
    virtual bool SetParams(std::string_view objectParams, std::string* problem = nullptr);

private:
    std::string _typeId;
};

} // namespace stopgo::gameplay

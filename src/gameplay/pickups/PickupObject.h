#pragma once

#include "toolkit/pooling/GenericPoolElement.h"

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::gameplay {

class PlayerController;

// Base of the level's pick-ups: the template's type key, the parameter text of the level file, and
// the pool-element side (a pick-up may be taken from a pool; always available to the pool's sweep).
// Leaves its pool when its object is destroyed.
class PickupObject : public toolkit::GenericPoolElement {
public:
    const std::string& TypeId() const { return _typeId; }
    void SetTypeId(std::string typeId) { _typeId = std::move(typeId); }

    // The character touched the pick-up. The base does nothing: a pick-up that cannot be collected.
    virtual void PickUpBy(PlayerController& player);
    // Back for a new run (restart): the object is active again.
    virtual void OnReset();
    virtual std::optional<std::string> GetParams() const { return std::nullopt; }
    // Applies the level file's text; a static pick-up ignores it. False, with the reason in *problem,
    // when the text is malformed.
    virtual bool SetParams(std::string_view objectParams, std::string* problem = nullptr);

    bool IsAvailable() const override { return true; }
    // Taken from the pool: the object is active.
    void Commission() override;
    // Inactive and back in its pool.
    void Decommission() override;

private:
    std::string _typeId;
};

} // namespace stopgo::gameplay

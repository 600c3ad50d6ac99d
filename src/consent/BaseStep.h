#pragma once

#include "platform/routine/Routine.h"

#include <string_view>

namespace stopgo::consent {

class UserConsentManager;

// One step of the consent flow, as the settings asset lists them.
class BaseStep {
public:
    virtual ~BaseStep() = default;
    // The step's kind as the settings asset and the log name it ("GdprStep", ...).
    virtual std::string_view TypeName() const = 0;
    virtual bool IsStepReadyToDo(UserConsentManager& manager) = 0;
    // Runs the step; the manager outlives it.
    virtual platform::Routine DoStep(UserConsentManager& manager) = 0;
};

} // namespace stopgo::consent

#pragma once

#include "platform/routine/Routine.h"
#include "platform/scene/Component.h"

namespace stopgo::ui {

// Keeps touches off a freshly built canvas subtree for a few frames (while its layout settles, a
// tap would land on the wrong element), then lets them through its canvas group and removes itself.
class ActivateRaycaster final : public platform::Component {
public:
    explicit ActivateRaycaster(int frameCountToSkip = 5) : _frameCountToSkip(frameCountToSkip) {}

protected:
    void Awake() override;
    void Start() override;

private:
    static platform::Routine Activate(ActivateRaycaster* self);

    int _frameCountToSkip;
};

} // namespace stopgo::ui

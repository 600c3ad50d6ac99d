#pragma once

#include "platform/scene/Component.h"

namespace stopgo::ui {

// Emits a burst from the UiParticleBurst on its object each time the object is shown.
class BurstOnEnable final : public platform::Component {
public:
    explicit BurstOnEnable(int count) : _count(count) {}

protected:
    void OnEnable() override;

private:
    int _count;
};

} // namespace stopgo::ui

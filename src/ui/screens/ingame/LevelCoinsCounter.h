#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class Text;
}

namespace stopgo::ui {

// The coins taken in the running level, on the HUD: follows Hub.LevelCoinsChanged for its whole
// life and reads the level's score again whenever it is shown. A rise gives the number a punch.
class LevelCoinsCounter final : public platform::Component {
public:
    explicit LevelCoinsCounter(platform::Text& text);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void Show(int coins, bool punch);

    platform::Ref<platform::Text> _text;
    int _shown = 0;
    platform::Subscription _coinsChanged;
};

} // namespace stopgo::ui

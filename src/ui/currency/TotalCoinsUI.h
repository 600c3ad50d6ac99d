#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class Text;
}

namespace stopgo::ui {

// A plain coin-balance text for places other than the currency panel: follows the balance from
// its start on, without animation and without making a text per change.
class TotalCoinsUI final : public platform::Component {
public:
    explicit TotalCoinsUI(platform::Text& text);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override { _subscription.Dispose(); }

private:
    void Display(int coins);

    platform::Ref<platform::Text> _text;
    platform::Subscription _subscription;
};

} // namespace stopgo::ui

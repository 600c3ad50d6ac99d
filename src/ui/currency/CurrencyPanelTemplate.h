#pragma once

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The currency panel's template: a dark pill at the top right with a large coin and the balance
// ("CurrencyPanel/Coins/Count"); the coin is what the coin flight flies to.
class CurrencyPanelTemplate {
public:
    static constexpr float kHeight = 190.f;

    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui

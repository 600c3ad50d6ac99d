/*
 * Writes the coin balance into a text from two sources: the change signal, followed from Start
 * until destruction, and the stored balance, read on each enable.
 */
#include "ui/currency/TotalCoinsUI.h"

#include "frame/hub/Hub.h"
#include "frame/state/GameValues.h"
#include "platform/ui/Text.h"
#include "toolkit/text/StringCache.h"

namespace stopgo::ui {

void TotalCoinsUI::Start() {
    _subscription = frame::Data::Hub::CoinsValueChanged.Subscribe([this](int coins) { Display(coins); });
}

// Covers what the signal has not delivered, such as the balance before Start; shows 0 while there
// is no game data.
void TotalCoinsUI::OnEnable() {
    Display(frame::Data::GameValues::HasData() ? frame::Data::GameValues::Coins() : 0);
}

void TotalCoinsUI::Display(int coins) {
    if (auto* text = _text.Get()) {
        text->SetText(toolkit::StringCache::CachedString(coins));
    }
}

TotalCoinsUI::TotalCoinsUI(platform::Text& text) : _text(text) {}

} // namespace stopgo::ui

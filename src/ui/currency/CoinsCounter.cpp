#include "ui/currency/CoinsCounter.h"

#include "frame/hub/Hub.h"
#include "frame/state/GameValues.h"

namespace stopgo::ui {

toolkit::SignalsFramework::Signal<int>& CoinsCounter::ValueChanged() const {
    return frame::Data::Hub::CoinsValueChanged;
}

int CoinsCounter::CurrentValue() const {
    // Before the start-up has installed the record there is no balance to show yet.
    return frame::Data::GameValues::HasData() ? frame::Data::GameValues::Coins() : 0;
}

} // namespace stopgo::ui

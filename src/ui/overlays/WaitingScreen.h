#pragma once

#include "ui/base/BaseScreen.h"

namespace stopgo::ui {

// The cover shown while the network is unreachable. A screen with no type: UIService never shows
// it, the waiting screen service does.
class WaitingScreen final : public BaseScreen {};

} // namespace stopgo::ui

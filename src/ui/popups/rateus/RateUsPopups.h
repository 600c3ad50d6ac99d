#pragma once

#include "features/rateus/IRateUsPopup.h"

namespace stopgo::ui {

class UIService;

// Opens the rate-us popup for the rate-us triggers, with the reason its rating is reported under.
class RateUsPopups final : public features::IRateUsPopup {
public:
    explicit RateUsPopups(UIService& uiService);
    void ShowRateUsPopup(const std::string& reason, std::function<void()> onClose) override;

private:
    UIService& _uiService;
};

} // namespace stopgo::ui

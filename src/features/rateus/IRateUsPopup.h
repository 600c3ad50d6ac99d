#pragma once

#include <functional>
#include <string>

namespace stopgo::features {

// The rate-us popup as the rate-us triggers reach it: the UI layer implements it over its popup.
class IRateUsPopup {
public:
    virtual ~IRateUsPopup() = default;
    // Opens the popup for that reason (reported with the rating); onClose (may be empty) runs once when
    // it has closed.
    virtual void ShowRateUsPopup(const std::string& reason, std::function<void()> onClose) = 0;
};

} // namespace stopgo::features

#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "ui/base/BasePopup.h"

#include <string>
#include <string_view>
#include <vector>

namespace stopgo::platform {
class Button;
}
namespace stopgo::frame {
class ISaveRequestHandler;
}

namespace stopgo::ui {

class RateUsStar;

// Asks for a rating of one star to the number of stars. Closing reports the reason and the rating
// (0 when not submitted); five stars open the store page and stop the automatic showings for good.
class RateUsPopup final : public BasePopup {
public:
    RateUsPopup(std::vector<platform::Ref<RateUsStar>> stars, platform::Button& submitButton,
                platform::Button& closeButton, std::string_view packageIdentifier);

    // The save handler is optional (a rating is then saved with the next save).
    void InjectDependencies(platform::di::Scope& scope) override;

    void Show() override;
    void SetReason(std::string reason) { _reason = std::move(reason); }
    void SelectStar(const RateUsStar& star);
    void SubmitRateUs();
    void Close();

    const std::string& MarketUrl() const { return _marketUrl; }
    int FilledStars() const;

protected:
    void Awake() override;

private:
    std::vector<platform::Ref<RateUsStar>> _stars;
    platform::Ref<platform::Button> _submitButton;
    platform::Ref<platform::Button> _closeButton;
    frame::ISaveRequestHandler* _saveRequests = nullptr;
    int _selectedIndex = -1;
    std::string _marketUrl;
    std::string _reason;
    bool _isSubmitted = false;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui

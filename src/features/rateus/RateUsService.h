#pragma once

#include "frame/services/IRateUsService.h"
#include "platform/rx/Subscription.h"

#include <functional>
#include <string>
#include <string_view>

namespace stopgo::frame {
class IRemoteConfigProvider;
}

namespace stopgo::features {

class IRateUsPopup;

// Decides when the game asks for a store rating: on a normal level's complete screen, first once the
// player has finished "Rate_Us_First_Show_After_Level" levels, then every "Rate_Us_Show_Each_X_Levels"
// levels after it, at most once per level, until five stars were given; and when the settings ask.
class RateUsService final : public frame::IRateUsService {
public:
    static constexpr std::string_view FirstShown = "first_shown";
    static constexpr std::string_view Periodic = "periodic";
    static constexpr std::string_view ByUser = "by_user";
    static constexpr std::string_view FirstShowKey = "Rate_Us_First_Show_After_Level";
    static constexpr std::string_view ShowEachXKey = "Rate_Us_Show_Each_X_Levels";

    RateUsService(IRateUsPopup& popup, frame::IRemoteConfigProvider& remoteConfigProvider);
    ~RateUsService() override;

    // Once; later calls do nothing.
    void Init() override;
    int ShowEachX() const;
    void ShowRateUs(std::string_view reason, std::function<void()> onClose);
    void DetectRateUsTriggers();
    void Subscribe();
    void Dispose();

    // Whether the periodic showing is due: (level - first) leaves no remainder by x, the remainder
    // taking the dividend's sign; x 0 counts as "the difference itself", so only level == first.
    static bool IsPeriodDue(int level, int first, int x);

private:
    IRateUsPopup& _popup;
    frame::IRemoteConfigProvider& _remoteConfigProvider;
    platform::SubscriptionBag _disposables;
    bool _isRateUsShownThisLevel = false;
    bool _isInitialized = false;
};

} // namespace stopgo::features

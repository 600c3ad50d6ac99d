#pragma once

#include "integration/analytics/AdImpression.h"
#include "platform/rx/Subscription.h"

#include <functional>
#include <string>

namespace stopgo::integration {

// The ad-mediation SDK's revenue-paid callbacks, one per format, and the country its configuration
// reports. Callbacks arrive on the main thread.
class IAdRevenueSource {
public:
    virtual ~IAdRevenueSource() = default;
    [[nodiscard]] virtual platform::Subscription
    SubscribeRevenuePaid(AdFormat format, std::function<void(const AdImpression&)> onPaid) = 0;
    virtual std::string CountryCode() const = 0;
};

} // namespace stopgo::integration

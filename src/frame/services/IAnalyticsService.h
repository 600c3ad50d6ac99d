#pragma once

namespace stopgo::frame {

// The analytics service as the start-up sequence sees it: started once, after the saved record is in.
class IAnalyticsService {
public:
    virtual ~IAnalyticsService() = default;
    virtual void Init() = 0;
};

} // namespace stopgo::frame

#pragma once

namespace stopgo::frame {

// The ads service as the start-up sequence sees it: started once, early; the ad SDK itself starts later.
class IAdsService {
public:
    virtual ~IAdsService() = default;
    virtual void Init() = 0;
};

} // namespace stopgo::frame

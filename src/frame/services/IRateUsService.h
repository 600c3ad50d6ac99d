#pragma once

namespace stopgo::frame {

// The rate-us trigger as the game scene's start sees it.
class IRateUsService {
public:
    virtual ~IRateUsService() = default;
    virtual void Init() = 0;
};

} // namespace stopgo::frame

#pragma once

namespace stopgo::frame {

// Local notifications, as the start-up sequence starts them.
class ILocalNotificationService {
public:
    virtual ~ILocalNotificationService() = default;
    virtual void Init() = 0;
};

} // namespace stopgo::frame

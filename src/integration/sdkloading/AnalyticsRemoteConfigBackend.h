#pragma once

#include "frame/remoteconfig/IRemoteConfigBackend.h"

namespace stopgo::integration {

// The analytics SDK's activated remote values and user properties, as the remote configuration reads them.
class AnalyticsRemoteConfigBackend final : public frame::IRemoteConfigBackend {
public:
    std::optional<std::string> GetValue(std::string_view name) const override;
    void SetUserProperty(std::string_view name, std::string_view value) override;
};

} // namespace stopgo::integration

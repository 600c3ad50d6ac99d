#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace stopgo::frame {

// What the remote-configuration fetch hands over once the analytics and remote-configuration SDK
// has fetched and activated its values: each value as the back end's text, and the SDK's user
// properties.
class IRemoteConfigBackend {
public:
    virtual ~IRemoteConfigBackend() = default;
    // The activated value of name as text; nullopt when the back end has no value of that name.
    virtual std::optional<std::string> GetValue(std::string_view name) const = 0;
    virtual void SetUserProperty(std::string_view name, std::string_view value) = 0;
};

} // namespace stopgo::frame

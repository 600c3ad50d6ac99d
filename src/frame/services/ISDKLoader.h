#pragma once

namespace stopgo::frame {

// Starts the outside SDKs once per run; its loading goes on by itself and is not awaited. The remote
// configuration step reports through RemoteConfigFetchState.
class ISDKLoader {
public:
    virtual ~ISDKLoader() = default;
    virtual void Load() = 0;
};

} // namespace stopgo::frame

#pragma once

namespace stopgo::platform::di {

// Implemented by container-created services that release something (subscriptions, files, SDK
// sessions) when their scope ends; the scope calls Dispose before destroying anything.
class IDisposable {
public:
    virtual ~IDisposable() = default;
    virtual void Dispose() = 0;
};

} // namespace stopgo::platform::di

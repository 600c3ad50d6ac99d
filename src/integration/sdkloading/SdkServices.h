#pragma once

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::integration {

// Registers the analytics service and the SDK start in the root scope (after the remote
// configuration and the save coordinator, which they use).
class SdkServices {
public:
    static void Register(platform::di::Scope& root);
};

} // namespace stopgo::integration

#pragma once

namespace stopgo::platform {
class IConsentFormSdk;
namespace di {
class Scope;
}
} // namespace stopgo::platform

namespace stopgo::consent {

// Registers the consent package's manager as the start-up's consent flow.
class ConsentInstaller {
public:
    static void Register(platform::di::Scope& root, platform::IConsentFormSdk& formSdk);
    // Over the local consent-form SDK.
    static void Register(platform::di::Scope& root);
};

} // namespace stopgo::consent

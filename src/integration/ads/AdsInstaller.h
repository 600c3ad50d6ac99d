#pragma once

namespace stopgo::platform::di {
class Scope;
}

namespace stopgo::integration {

// The ads side of the root scope: AdsService as IAdsService over the process's ad-mediation and
// header-bidding SDKs and the ad account of the build configuration, and the mediation SDK as the
// SDK start sees it (IMediationSdk).
class AdsInstaller {
public:
    static void Register(platform::di::Scope& root);
};

} // namespace stopgo::integration

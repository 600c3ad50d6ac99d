#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <string_view>

namespace stopgo::platform {
class GameObject;
class Image;
} // namespace stopgo::platform

namespace stopgo::consent {

// The GDPR window's header: no logo hides it; a company logo alone is shown big; with a second
// logo the company logo is small and the second one stands on top.
class HeaderBlockController final : public platform::Component {
public:
    struct Parts {
        platform::Image* smallLogoImage = nullptr;
        platform::Image* bigLogoImage = nullptr;
        platform::Image* topImage = nullptr;
        platform::GameObject* headerContainer = nullptr;
        platform::GameObject* bigCompanyLogo = nullptr;
        platform::GameObject* smallCompanyLogo = nullptr;
        platform::GameObject* smallLogoExtraSpace = nullptr;
        platform::GameObject* smallLogoTopImage = nullptr;
    };

    void SetParts(const Parts& parts) { _parts = parts; }
    // logo and topImage are sprite names; empty means none.
    void Setup(std::string_view logo, std::string_view topImage);

    bool HasCompanyLogo() const { return _hasCompanyLogo; }
    bool IsBigCompanyLogo() const { return _isBigCompanyLogo; }

private:
    Parts _parts;
    bool _hasCompanyLogo = false;
    bool _isBigCompanyLogo = false;
};

} // namespace stopgo::consent

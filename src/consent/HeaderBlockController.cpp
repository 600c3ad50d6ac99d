/*
 * Picks one of three header layouts from two sprite names, stores the choice in two flags and
 * switches the scene objects to match; null parts are skipped.
 */
#include "consent/HeaderBlockController.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"

namespace stopgo::consent {

namespace {
void SetActive(platform::GameObject* object, bool on) {
    if (object) {
        object->SetActive(on);
    }
}
} // namespace

void HeaderBlockController::Setup(std::string_view logo, std::string_view topImage) {
    _hasCompanyLogo = !logo.empty();
    // With logo "a" and topImage "" the big layout wins; with "a" and "b" the small one does; with
    // "" and "b" both are false, so the whole header is hidden.
    _isBigCompanyLogo = _hasCompanyLogo && topImage.empty();
    const bool small = _hasCompanyLogo && !_isBigCompanyLogo;
    SetActive(_parts.headerContainer, _hasCompanyLogo);
    SetActive(_parts.bigCompanyLogo, _isBigCompanyLogo);
    SetActive(_parts.smallCompanyLogo, small);
    SetActive(_parts.smallLogoExtraSpace, small);
    SetActive(_parts.smallLogoTopImage, small);
    if (_isBigCompanyLogo && _parts.bigLogoImage) {
        _parts.bigLogoImage->SetSprite(logo);
    }
    if (small) {
        if (_parts.smallLogoImage) {
            _parts.smallLogoImage->SetSprite(logo);
        }
        if (_parts.topImage) {
            _parts.topImage->SetSprite(topImage);
        }
    }
}

} // namespace stopgo::consent

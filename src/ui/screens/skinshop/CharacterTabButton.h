#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"
#include "types/CharacterRarity.h"

#include <glm/glm.hpp>

namespace stopgo::platform {
class Button;
class GameObject;
class Image;
} // namespace stopgo::platform

namespace stopgo::ui {

// One rarity tab of the skin shop: pressable only while not selected, its image in the enabled or
// the disabled colour, and a dot when something of its rarity can be bought now.
class CharacterTabButton final : public platform::Component {
public:
    struct Parts {
        platform::Button* button = nullptr;
        platform::Image* targetImage = nullptr; // optional
        glm::vec4 enabledColor{1.f};
        glm::vec4 disabledColor{1.f};
        platform::GameObject* purchaseNotification = nullptr; // optional
        types::CharacterRarity rarity = types::CharacterRarity::Common;
    };

    explicit CharacterTabButton(const Parts& parts);

    void Toggle(bool selected);
    void SetPurchaseNotification(bool on);

    types::CharacterRarity Rarity() const { return _rarity; }
    glm::vec4 EnabledColor() const { return _enabledColor; }
    bool IsSelected() const { return _selected; }
    bool HasPurchaseNotification() const;
    platform::CallbackList<CharacterTabButton&>& OnClick() { return _onClick; }

protected:
    void Awake() override;

private:
    platform::Ref<platform::Button> _button;
    platform::Ref<platform::Image> _targetImage;
    glm::vec4 _enabledColor;
    glm::vec4 _disabledColor;
    platform::Ref<platform::GameObject> _purchaseNotification;
    types::CharacterRarity _rarity;
    platform::CallbackList<CharacterTabButton&> _onClick;
    platform::Subscription _click;
    bool _selected = false;
};

} // namespace stopgo::ui

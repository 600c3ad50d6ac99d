#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <glm/glm.hpp>

#include <string>

namespace stopgo::platform {
class RectTransform;
}
namespace stopgo::gameplay {
class PlayerProvider;
}

namespace stopgo::ui {

// Throws a pooled "+n" over the character for every coin pick-up (Hub.PickUpCoins), for its whole
// life; each text follows the point where its coins were taken.
class CoinPickUpUI final : public platform::Component {
public:
    // textTemplate: the pooled PopupText's template; root: the rect the texts are placed in;
    // offset: canvas units added to the projected point (the text starts above the character).
    CoinPickUpUI(std::string textTemplate, platform::RectTransform& root, glm::vec2 offset);

    void Construct(gameplay::PlayerProvider& playerProvider);
    void InjectDependencies(platform::di::Scope& scope) override;

    void OnPickUp(int coins);

protected:
    void Awake() override;

private:
    std::string _textPrefab;
    platform::Ref<platform::RectTransform> _root;
    glm::vec2 _offset;
    gameplay::PlayerProvider* _playerProvider = nullptr;
    platform::Subscription _pickUps;
};

} // namespace stopgo::ui

/*
 * Turns coin pick-up events into floating "+n" texts. Awake subscribes to the hub, and each event
 * runs OnPickUp, which projects the player's position into the root rect, takes a PopupText from
 * the pool, places it and starts it. Without a player or a root the event is dropped.
 */
#include "ui/screens/ingame/CoinPickUpUI.h"

#include "frame/hub/Hub.h"
#include "gameplay/player/PlayerProvider.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "toolkit/pooling/PoolingExt.h"
#include "toolkit/text/StringCache.h"
#include "ui/screens/ingame/PopupText.h"

#include <utility>

namespace stopgo::ui {

using namespace platform;

CoinPickUpUI::CoinPickUpUI(std::string textTemplate, RectTransform& root, glm::vec2 offset)
    : _textPrefab(std::move(textTemplate)), _root(root), _offset(offset) {}

void CoinPickUpUI::Construct(gameplay::PlayerProvider& playerProvider) {
    _playerProvider = &playerProvider;
}

void CoinPickUpUI::InjectDependencies(di::Scope& scope) {
    scope.Inject(this, &CoinPickUpUI::Construct);
}

void CoinPickUpUI::Awake() {
    _pickUps = frame::Data::Hub::PickUpCoins.Subscribe([this](int coins) { OnPickUp(coins); });
}

void CoinPickUpUI::OnPickUp(int coins) {
    auto* player = _playerProvider ? _playerProvider->Player() : nullptr;
    auto* root = _root.Get();
    if (!player || !root) {
        return;
    }
    const glm::vec3 world = player->GetTransform().Position();
    glm::vec2 local(0.f);
    PopupText::WorldToLocalPoint(world, *root, local);
    auto* popup = toolkit::PoolingExt::Pool<PopupText>(_textPrefab);
    if (!popup) {
        return; // PoolingExt has logged why
    }
    RectTransform& rect = popup->Root();
    rect.GetTransform().SetParent(&root->GetTransform(), false);
    // A pooled text may still carry the transform of its last use, so scale, rotation and position
    // are reset before it is placed.
    rect.GetTransform().SetLocalScale(glm::vec3(1.f));
    rect.GetTransform().SetLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    rect.GetTransform().SetLocalPosition(glm::vec3(0.f));
    rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
    // With centred anchors the projected point is used as is: (100, 40) plus an offset of (0, 170)
    // gives (100, 210).
    rect.SetAnchoredPosition(local + _offset);
    popup->SetText("+" + toolkit::StringCache::CachedString(coins));
    popup->Play(world, _offset);
}

} // namespace stopgo::ui

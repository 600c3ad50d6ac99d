/*
 * Writes the level's coin count into a text and punches its scale when a coin event brings a
 * higher number than the one last written.
 */
#include "ui/screens/ingame/LevelCoinsCounter.h"

#include "frame/hub/Hub.h"
#include "gameplay/flow/LevelScore.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "toolkit/text/StringCache.h"

namespace stopgo::ui {

using namespace platform;

LevelCoinsCounter::LevelCoinsCounter(Text& text) : _text(text) {}

void LevelCoinsCounter::Awake() {
    _coinsChanged = frame::Data::Hub::LevelCoinsChanged.Subscribe([this](int coins) { Show(coins, true); });
}

void LevelCoinsCounter::OnEnable() {
    Show(gameplay::LevelScore::Coins(), false);
}

void LevelCoinsCounter::Show(int coins, bool punch) {
    auto* text = _text.Get();
    if (!text) {
        return;
    }
    text->SetText(toolkit::StringCache::CachedString(coins));
    if (punch && coins > _shown && IsActiveAndEnabled()) {
        // A punch still running is ended and the scale put back to 1, so coins taken in quick
        // succession don't stack punches.
        Tweens::Kill(text->GetTransform());
        text->GetTransform().SetLocalScale(glm::vec3(1.f));
        Tweens::PunchScale(Ref<Transform>(text->GetTransform()), glm::vec3(0.25f), 0.3f, 6, 0.6f);
    }
    // Stored even while the counter is hidden, so the next event is compared with the latest
    // count.
    _shown = coins;
}

} // namespace stopgo::ui

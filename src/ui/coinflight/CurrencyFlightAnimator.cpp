/*
 * Play measures both ends in the VFX root's space, tells the counter when to start counting, then
 * builds one sequence per icon and inserts them into a parent sequence. The parent's completion
 * punches the counter's icon and runs the caller's callback. HoldPendingRise and ReleaseHeldRise
 * serve a flight that starts late and pass straight to the counter. What the tweens touch later is
 * held by Ref and checked again, since it may be gone by then.
 */
#include "ui/coinflight/CurrencyFlightAnimator.h"

#include "frame/staticdata/CurrencyFlightSettings.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "ui/currency/CurrencyCounter.h"
#include "ui/roots/UIRootView.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace stopgo::ui {

using namespace platform;

namespace {

// A tween of a rect's anchored position that ends quietly once the rect is gone.
Tween AnchoredMove(Ref<RectTransform> rect, glm::vec2 end, float duration) {
    return Tweens::To([rect] { return rect ? rect->AnchoredPosition() : glm::vec2(0.f); },
                      [rect](glm::vec2 position) {
                          if (auto* r = rect.Get()) {
                              r->SetAnchoredPosition(position);
                          }
                      },
                      end, duration);
}

// A uniformly drawn point of the unit disc.
glm::vec2 RandomInsideUnitCircle() {
    const float angle = Random::Cosmetic().Range(0.f, 2.f * std::numbers::pi_v<float>);
    // The square root spreads the points evenly over the area; a plain uniform radius would crowd
    // the centre. A draw of 0.25 gives radius 0.5, and the disc of that radius is a quarter of the
    // whole.
    const float radius = std::sqrt(Random::Cosmetic().Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

} // namespace

CurrencyFlightAnimator::CurrencyFlightAnimator(UIRootView& uiRoot, UIService& uiService,
                                               frame::IStaticDataService& staticDataService)
    : _uiRoot(uiRoot), _uiService(uiService), _staticDataService(staticDataService) {}

int CurrencyFlightAnimator::IconCount(int count) {
    return std::max(count, 1);
}

float CurrencyFlightAnimator::SpawnInterval(const frame::CurrencyFlightSettings& settings, int iconCount) {
    // There is one pause fewer than icons, so a single icon has nothing to shorten and the
    // division is never by zero. With an interval of 0.1 and a limit of 0.5, 11 icons would need
    // 1.0, so the pause becomes 0.05; 5 icons need 0.4 and keep 0.1.
    if (iconCount >= 2 &&
        settings.SpawnInterval * static_cast<float>(iconCount - 1) > settings.MaxSpawnDuration) {
        return settings.MaxSpawnDuration / static_cast<float>(iconCount - 1);
    }
    return settings.SpawnInterval;
}

glm::vec2 CurrencyFlightAnimator::GetAnchoredPositionInRect(const RectTransform& target,
                                                            const RectTransform& container) {
    // Screen space is the common ground between two rects that need not share a parent.
    const glm::vec2 screen = target.LocalPointToScreenPoint(target.Rect().Center());
    glm::vec2 local(0.f);
    container.ScreenPointToLocalPoint(screen, local);
    return local;
}

void CurrencyFlightAnimator::HoldPendingRise() {
    if (CurrencyCounter* counter = Counter()) {
        counter->HoldPendingRise();
    }
}

void CurrencyFlightAnimator::ReleaseHeldRise() {
    if (CurrencyCounter* counter = Counter()) {
        counter->ShowBalanceNow();
    }
}

void CurrencyFlightAnimator::Play(RectTransform& source, int count, std::function<void()> onComplete) {
    const frame::CurrencyFlightSettings& settings = Settings();
    CurrencyCounter* counter = Counter();
    RectTransform* icon = counter ? counter->CurrencyIcon() : nullptr;
    // The callback still runs, at once, so a caller waiting for the flight is not left hanging.
    if (!icon) {
        Log::Error("[CurrencyFlightAnimator] no counter to fly the coins to; the flight is skipped");
        if (onComplete) {
            onComplete();
        }
        return;
    }
    RectTransform& vfx = _uiRoot.VFXRoot();
    const glm::vec2 start = GetAnchoredPositionInRect(source, vfx);
    const glm::vec2 end = GetAnchoredPositionInRect(*icon, vfx);
    const int icons = IconCount(count);
    const float interval = SpawnInterval(settings, icons);

    // The count-up starts as the first icon reaches the counter.
    counter->AnimatePendingValueChange(settings.BurstDuration + settings.FlyDelay + settings.FlyDuration);

    Sequence flight = Tweens::CreateSequence();
    flight.SetTarget(vfx.GetGameObject()); // a scene unload ends it without callbacks
    for (int i = 0; i < icons; ++i) {
        GameObject* coin = Templates::Instantiate(settings.CoinPrefab, &vfx.GetTransform());
        if (!coin) {
            break; // Templates has logged the missing template
        }
        auto& rect = RectTransform::Of(*coin);
        // Centred anchors make the anchored position use the same space in which start and end
        // were measured.
        rect.SetAnchors(glm::vec2(0.5f), glm::vec2(0.5f));
        rect.SetAnchoredPosition(start);
        // Zero scale keeps icons that wait for their turn from showing on top of the source.
        coin->GetTransform().SetLocalScale(glm::vec3(0.f));
        const Ref<Transform> transform(coin->GetTransform());
        const Ref<GameObject> object(coin);

        Sequence one = Tweens::CreateSequence();
        // The first icon has no start pause, which the count-up delay above relies on. Icon i
        // waits i intervals: at 0.1 the fourth starts at 0.3.
        if (i > 0) {
            one.AppendInterval(static_cast<float>(i) * interval);
        }
        one.Append(Tweens::Scale(transform, 1.f, settings.BurstDuration).SetEase(EaseType::OutBack));
        // Joined, so the scatter runs alongside the scale-up over the same BurstDuration.
        one.Join(AnchoredMove(Ref<RectTransform>(rect),
                              start + RandomInsideUnitCircle() * settings.BurstRadius, settings.BurstDuration)
                     .SetEase(EaseType::OutQuad));
        one.AppendInterval(settings.FlyDelay);
        one.Append(
            AnchoredMove(Ref<RectTransform>(rect), end, settings.FlyDuration).SetEase(EaseType::InQuad));
        one.Append(Tweens::Scale(transform, 0.f, settings.ScaleDuration));
        one.AppendCallback([object] {
            if (auto* o = object.Get()) {
                SceneManager::Destroy(o);
            }
        });
        // Each icon's sequence is placed at time zero because its stagger is already inside it;
        // the parent ends when the last icon has shrunk away.
        flight.Insert(0.f, one);
    }
    const Ref<CurrencyCounter> target(counter);
    flight.OnComplete([target, onComplete = std::move(onComplete)] {
        if (auto* c = target.Get()) {
            c->PunchIcon();
        }
        if (onComplete) {
            onComplete();
        }
    });
}

} // namespace stopgo::ui

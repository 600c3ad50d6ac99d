/*
 * Polls the injected timer each frame, writes the formatted time and switches the warning look on
 * or off as the time crosses the threshold. One flag records whether the warning runs, so the
 * colours and the pulse change on a crossing and not on each frame. Disabling the view ends the
 * warning too.
 */
#include "ui/screens/ingame/LevelCountdownTimerView.h"

#include "gameplay/flow/LevelCountdownTimer.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace stopgo::ui {

using namespace platform;

LevelCountdownTimerView::LevelCountdownTimerView(const Parts& parts)
    : _timeText(parts.timeText), _clockImage(parts.clockImage), _normalColor(parts.normalColor),
      _warningColor(parts.warningColor), _warningScale(parts.warningScale), _warningLoop(parts.warningLoop) {}

void LevelCountdownTimerView::Construct(gameplay::LevelCountdownTimer& levelTimer) {
    _levelTimer = &levelTimer;
}

void LevelCountdownTimerView::InjectDependencies(di::Scope& scope) {
    scope.Inject(this, &LevelCountdownTimerView::Construct);
}

std::string LevelCountdownTimerView::FormatTime(float secondsLeft) {
    // 99:59:59 at most, so the minutes always fit an int and the text stays short.
    const float t = secondsLeft > 0.f ? std::min(secondsLeft, 359999.f) : 0.f;
    // At the cap, 359999 / 60 floors to 5999 and the remainder is 59: "5999:59", well within the
    // 16 characters.
    const int minutes = static_cast<int>(std::floor(t / 60.f));
    const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.f)));
    char text[16];
    std::snprintf(text, sizeof text, "%02d:%02d", minutes, seconds);
    return text;
}

void LevelCountdownTimerView::Awake() {
    SetColor(_normalColor);
}

void LevelCountdownTimerView::Update() {
    // Without a timer the time counts as zero, which shows "00:00" and starts the warning.
    const float timeLeft = _levelTimer ? _levelTimer->TimeLeft() : 0.f;
    if (auto* text = _timeText.Get()) {
        // Short enough for the small-string buffer: no allocation per frame.
        const std::string formatted = FormatTime(timeLeft);
        // The text differs about once a second, so most frames skip the write.
        if (text->GetText() != formatted) {
            text->SetText(formatted);
        }
    }
    // Exactly ten seconds already warns.
    if (timeLeft <= kWarningThreshold && !_isAnimationPlaying) {
        StartWarning();
    } else if (timeLeft > kWarningThreshold && _isAnimationPlaying) {
        StopWarning();
    }
}

void LevelCountdownTimerView::OnDisable() {
    // Clearing the flag here lets the next Update after enabling start the warning afresh if time
    // is still short.
    if (_isAnimationPlaying) {
        StopWarning();
    }
}

void LevelCountdownTimerView::SetColor(glm::vec4 color) {
    if (auto* text = _timeText.Get()) {
        text->SetColor(color);
    }
    if (auto* clock = _clockImage.Get()) {
        clock->SetColor(color);
    }
}

void LevelCountdownTimerView::StartWarning() {
    _isAnimationPlaying = true;
    SetColor(_warningColor);
    GetTransform().SetLocalScale(glm::vec3(1.f));
    // The duration covers one direction: with a 0.5 s loop, 0.25 s to grow and 0.25 s to shrink.
    // It repeats without end until StopWarning kills it.
    Tweens::Scale(Ref<Transform>(GetTransform()), _warningScale, _warningLoop * 0.5f)
        .SetLoops(-1, LoopType::Yoyo);
}

void LevelCountdownTimerView::StopWarning() {
    _isAnimationPlaying = false;
    SetColor(_normalColor);
    // The tween goes first, or it could write over the scale reset below.
    Tweens::Kill(GetTransform());
    GetTransform().SetLocalScale(glm::vec3(1.f));
}

} // namespace stopgo::ui

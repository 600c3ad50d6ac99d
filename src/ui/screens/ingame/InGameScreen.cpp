/*
 * Fills the in-game display from the loaded level and keeps it current while the screen is shown.
 * Show picks the bar and numbers by level type, then subscribes to progress and skin colour
 * changes and starts the delayed difficulty effect; Hide drops both subscriptions. Progress is
 * kept in a field as well as in the images, so OnEnable can apply it again. Template parts are
 * reached through Refs that are checked before use, so a missing part is skipped.
 */
#include "ui/screens/ingame/InGameScreen.h"

#include "frame/hub/Hub.h"
#include "frame/records/SaturatingInt.h"
#include "frame/state/GameValues.h"
#include "frame/staticdata/LevelConfig.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/levels/LevelPickUps.h"
#include "gameplay/player/Character.h"
#include "gameplay/player/ICharacterSkinService.h"
#include "platform/audio/SoundGroupPlayer.h"
#include "platform/di/Scope.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "toolkit/text/StringCache.h"
#include "ui/screens/ingame/LevelCountdownTimerView.h"

namespace stopgo::ui {

using namespace platform;
using frame::Data::GameValues;
using frame::Data::SaturatingInt;
using toolkit::StringCache;

namespace {
void SetActive(const Ref<GameObject>& object, bool active) {
    if (auto* o = object.Get()) {
        o->SetActive(active);
    }
}

void SetFill(const Ref<Image>& image, float amount) {
    if (auto* i = image.Get()) {
        i->SetFillAmount(amount);
    }
}
} // namespace

InGameScreen::InGameScreen(const Parts& parts)
    : _normalProgressBar(parts.normalProgressBar), _challengeProgressBar(parts.challengeProgressBar),
      _levelTimerView(parts.levelTimerView), _currentLevelText(parts.currentLevelText),
      _nextLevelText(parts.nextLevelText), _progressBarImage(parts.progressBarImage),
      _currentChallengeLevelNameText(parts.currentChallengeLevelNameText),
      _challengeProgressBarImage(parts.challengeProgressBarImage), _hardLevelPs(parts.hardLevelPs),
      _veryHardLevelPs(parts.veryHardLevelPs), _levelCoinsCounter(parts.levelCoinsCounter) {}

void InGameScreen::InjectDependencies(di::Scope& scope) {
    // The skin service belongs to a feature that may not be composed (its colours are then kept).
    _characterService = scope.TryResolve<gameplay::ICharacterSkinService>();
}

void InGameScreen::Awake() {
    // A first attempt; if there is no manager yet, Manager() looks it up again when it is needed.
    _gameManager = gameplay::GameManager::Instance();
}

std::string InGameScreen::ChallengeTitle(int challengeIndex) {
    return "CHALLENGE #" + StringCache::CachedString(SaturatingInt::Add(challengeIndex, 1));
}

void InGameScreen::Show() {
    BaseScreen::Show();
    // The template's effects start when their object is enabled. One left on by an earlier Show
    // would not play again, so both are switched off first.
    SetActive(_hardLevelPs, false);
    SetActive(_veryHardLevelPs, false);

    gameplay::GameManager* manager = Manager();
    // Without a manager the type falls back to Normal, which is why the Bonus and Challenge cases
    // may use the pointer unchecked. A new case that is reachable by that fallback must not do so.
    const types::LevelType type = manager ? manager->LevelType() : types::LevelType::Normal;
    switch (type) {
    case types::LevelType::Bonus:
        SetProgress(GameValues::CurrentProgress());
        // A bonus level takes its number from the manager's level index, while the default case
        // uses the saved GameValues::CurrentLevel().
        SetupNormalLevelNumbers(manager->CurrentLevelIndex());
        break;
    case types::LevelType::Challenge:
        // The challenge bar starts empty and moves with the next LevelProgressChanged.
        SetProgress(0.f);
        SetupChallengeLevelNumbers(manager->CurrentLevelIndex());
        break;
    default:
        // Non-zero when the screen returns after a continue.
        SetProgress(GameValues::CurrentProgress());
        SetupNormalLevelNumbers(GameValues::CurrentLevel());
        break;
    }
    // The callback captures this, and the subscription is held in a member until Hide disposes of
    // it.
    _progressSub = frame::Data::Hub::LevelProgressChanged.Subscribe([this](float p) { SetProgress(p); });

    SetActive(_levelCoinsCounter, gameplay::LevelPickUps::HasPickUps());
    if (auto* view = _levelTimerView.Get()) {
        view->GetGameObject().SetActive(manager && manager->HasLevelCountdownTimer());
    }
    if (_characterService) {
        // The event reports only later changes, so the present colours are applied once by hand
        // before subscribing.
        SetTargetColor(_characterService->CurrentColors());
        _colorSub = gameplay::Character::ColorChanged.Subscribe(
            [this](const types::Colors& colors) { SetTargetColor(colors); });
    }
    StartRoutine(PlayDifficultyEffectAfterDelay(this));
}

void InGameScreen::Hide() {
    BaseScreen::Hide();
    _colorSub.Dispose();
    _progressSub.Dispose();
}

void InGameScreen::OnEnable() {
    SetFill(_progressBarImage, _progress);
    SetFill(_challengeProgressBarImage, _progress);
}

void InGameScreen::SetProgress(float progress) {
    // The value is stored as given, without clamping. Both bars are written although one is
    // inactive, so this needs no knowledge of the level type.
    _progress = progress;
    SetFill(_progressBarImage, progress);
    SetFill(_challengeProgressBarImage, progress);
}

// Takes a 0-based index: 4 shows "5" on the current badge and "6" on the next one. It also
// switches the bars, which undoes a challenge level's setup from an earlier Show.
void InGameScreen::SetupNormalLevelNumbers(int levelIndex) {
    SetActive(_normalProgressBar, true);
    SetActive(_challengeProgressBar, false);
    if (auto* current = _currentLevelText.Get()) {
        current->SetText(StringCache::CachedString(SaturatingInt::Add(levelIndex, 1)));
    }
    if (auto* next = _nextLevelText.Get()) {
        next->SetText(StringCache::CachedString(SaturatingInt::Add(levelIndex, 2)));
    }
}

void InGameScreen::SetupChallengeLevelNumbers(int challengeIndex) {
    SetActive(_challengeProgressBar, true);
    SetActive(_normalProgressBar, false);
    if (auto* title = _currentChallengeLevelNameText.Get()) {
        title->SetText(ChallengeTitle(challengeIndex));
    }
}

// Tints the current level's number and both bars. The next level's number and the challenge title
// keep their template colours.
void InGameScreen::SetTargetColor(const types::Colors& colors) {
    const types::Color& c = colors.DefaultColor;
    // Skins author their colour for the character; the HUD always draws it opaque.
    const glm::vec4 color(c.r, c.g, c.b, 1.f);
    if (auto* current = _currentLevelText.Get()) {
        current->SetColor(color);
    }
    if (auto* bar = _progressBarImage.Get()) {
        bar->SetColor(color);
    }
    if (auto* bar = _challengeProgressBarImage.Get()) {
        bar->SetColor(color);
    }
}

// Static with self as a parameter, so the pointer is copied into the coroutine's frame and remains
// usable there after Show has returned.
Routine InGameScreen::PlayDifficultyEffectAfterDelay(InGameScreen* self) {
    co_await RealSeconds{kEffectDelaySeconds};
    self->PlayDifficultyEffect();
}

void InGameScreen::PlayDifficultyEffect() {
    // A continued run already had its fanfare.
    if (GameValues::ReviveCount() > 0) {
        return;
    }
    const auto* manager = Manager();
    const frame::LevelConfig* config = manager ? manager->CurrentLevelConfig() : nullptr;
    if (!config) {
        return;
    }
    // The default case returns before the sound is played, so levels of other difficulties start
    // silently and without a burst.
    switch (config->difficulty) {
    case types::Difficulty::hard:
        SetActive(_hardLevelPs, true);
        break;
    case types::Difficulty::veryHard:
        SetActive(_veryHardLevelPs, true);
        break;
    default:
        return;
    }
    SoundGroupPlayer::Play(kHardLevelSound, 1.f);
}

gameplay::GameManager* InGameScreen::Manager() {
    // The lookup is repeated while the reference is empty, so callers must still expect null.
    if (!_gameManager) {
        _gameManager = gameplay::GameManager::Instance();
    }
    return _gameManager.Get();
}

} // namespace stopgo::ui

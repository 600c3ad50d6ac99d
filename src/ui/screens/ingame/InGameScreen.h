#pragma once

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Object.h"
#include "types/Colors.h"
#include "ui/base/BaseScreen.h"

#include <string>

namespace stopgo::platform {
class GameObject;
class Image;
class Text;
} // namespace stopgo::platform
namespace stopgo::gameplay {
class GameManager;
class ICharacterSkinService;
} // namespace stopgo::gameplay

namespace stopgo::ui {

class LevelCountdownTimerView;

// The heads-up display of a running level: the progress bar between the current and the next
// level's numbers (a titled bar for a challenge level), the level's coins when it has any, the
// countdown when it has one, and a burst with a sound when a hard or very hard level starts. Each
// Show rebuilds it from the loaded level; each Hide drops its subscriptions.
class InGameScreen final : public BaseScreen {
public:
    // Parts of the template; any may be null.
    struct Parts {
        platform::GameObject* normalProgressBar = nullptr;
        platform::GameObject* challengeProgressBar = nullptr;
        LevelCountdownTimerView* levelTimerView = nullptr;
        platform::Text* currentLevelText = nullptr;
        platform::Text* nextLevelText = nullptr;
        platform::Image* progressBarImage = nullptr;
        platform::Text* currentChallengeLevelNameText = nullptr;
        platform::Image* challengeProgressBarImage = nullptr;
        platform::GameObject* hardLevelPs = nullptr;
        platform::GameObject* veryHardLevelPs = nullptr;
        platform::GameObject* levelCoinsCounter = nullptr;
    };

    static constexpr const char* kHardLevelSound = "hard_super_hard_levels";
    static constexpr float kEffectDelaySeconds = 0.1f; // real time, so it runs at time scale 0 too

    explicit InGameScreen(const Parts& parts);

    void InjectDependencies(platform::di::Scope& scope) override;

    void Show() override;
    void Hide() override;
    // Both bars show the run's progress, 0 to 1.
    void SetProgress(float progress);
    float Progress() const { return _progress; }

    // "CHALLENGE #3" for the 0-based challenge index 2.
    static std::string ChallengeTitle(int challengeIndex);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    static platform::Routine PlayDifficultyEffectAfterDelay(InGameScreen* self);
    void PlayDifficultyEffect();
    void SetupNormalLevelNumbers(int levelIndex);
    void SetupChallengeLevelNumbers(int challengeIndex);
    void SetTargetColor(const types::Colors& colors);
    gameplay::GameManager* Manager();

    platform::Ref<platform::GameObject> _normalProgressBar;
    platform::Ref<platform::GameObject> _challengeProgressBar;
    platform::Ref<LevelCountdownTimerView> _levelTimerView;
    platform::Ref<platform::Text> _currentLevelText;
    platform::Ref<platform::Text> _nextLevelText;
    platform::Ref<platform::Image> _progressBarImage;
    platform::Ref<platform::Text> _currentChallengeLevelNameText;
    platform::Ref<platform::Image> _challengeProgressBarImage;
    platform::Ref<platform::GameObject> _hardLevelPs;
    platform::Ref<platform::GameObject> _veryHardLevelPs;
    platform::Ref<platform::GameObject> _levelCoinsCounter;
    platform::Subscription _progressSub;
    platform::Subscription _colorSub;
    float _progress = 0.f;
    platform::Ref<gameplay::GameManager> _gameManager;
    gameplay::ICharacterSkinService* _characterService = nullptr;
};

} // namespace stopgo::ui

#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <glm/glm.hpp>

#include <string>

namespace stopgo::platform {
class Image;
class Text;
} // namespace stopgo::platform
namespace stopgo::gameplay {
class LevelCountdownTimer;
}

namespace stopgo::ui {

// The level's countdown on the HUD as "mm:ss". In the last ten seconds it turns to the warning
// colour and pulses; when the time goes back above ten seconds (a continue restarts the countdown)
// it calms down again.
class LevelCountdownTimerView final : public platform::Component {
public:
    static constexpr float kWarningThreshold = 10.f; // seconds

    struct Parts {
        platform::Text* timeText = nullptr;
        platform::Image* clockImage = nullptr;
        glm::vec4 normalColor{1.f};
        glm::vec4 warningColor{1.f, 0.f, 0.f, 1.f};
        float warningScale = 1.1f;
        float warningLoop = 0.5f; // seconds of one grow-and-shrink
    };

    explicit LevelCountdownTimerView(const Parts& parts);

    void Construct(gameplay::LevelCountdownTimer& levelTimer);
    void InjectDependencies(platform::di::Scope& scope) override;

    bool IsWarningPlaying() const { return _isAnimationPlaying; }

    // Minutes and the whole seconds left over, each at least two digits (70.9 s reads "01:10"). A
    // time below zero, or not a number, reads "00:00".
    static std::string FormatTime(float secondsLeft);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void SetColor(glm::vec4 color);
    void StartWarning();
    void StopWarning();

    platform::Ref<platform::Text> _timeText;
    platform::Ref<platform::Image> _clockImage;
    glm::vec4 _normalColor;
    glm::vec4 _warningColor;
    float _warningScale;
    float _warningLoop;
    gameplay::LevelCountdownTimer* _levelTimer = nullptr;
    bool _isAnimationPlaying = false;
};

} // namespace stopgo::ui

#pragma once

#include "platform/routine/Routine.h"
#include "platform/routine/RoutineRunner.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <functional>

namespace stopgo::platform {
class Image;
class RectTransform;
} // namespace stopgo::platform

namespace stopgo::ui {

// The full-screen cover of start-up and scene reloads with a progress bar. While shown the bar
// creeps toward full over the nominal load time; Hide fills it the rest of the way within 1 s of
// game time (at once when it is nearly full) and then hides and runs the hide action. Both count
// scaled time, so they stand still while the time scale is 0.
class LoadingOverlay final : public platform::Component {
public:
    static constexpr float kDefaultLoadSeconds = 9.f;
    static constexpr float kFinishAtOnceFill = 0.95f;
    static constexpr float kFillSeconds = 1.f;

    struct Parts {
        platform::Image* bar = nullptr;          // filled image: its fill amount is the progress
        platform::RectTransform* cube = nullptr; // the marker riding the fill's edge
        platform::RectTransform* cubeStartPoint = nullptr;
        platform::RectTransform* cubeEndPoint = nullptr;
    };

    explicit LoadingOverlay(const Parts& parts);

    bool IsHidden() const { return _isHidden; }
    float Progress() const;
    void SetDefaultLoadTime(float seconds) { _defaultLoadTime = seconds; }

    // Shows the overlay with an empty bar (dropping a hide that has not finished).
    void Show();
    // Finishes the bar, then hides and runs onHide (replacing one given before), once.
    void Hide(std::function<void()> onHide);

    void SetProgressFillAmount(float fill);

private:
    static platform::Routine NominalProgress(LoadingOverlay* self);
    static platform::Routine FillToFull(LoadingOverlay* self);
    void Finish();

    platform::Ref<platform::Image> _bar;
    float _defaultLoadTime = kDefaultLoadSeconds;
    platform::Ref<platform::RectTransform> _cube;
    platform::Ref<platform::RectTransform> _cubeStartPoint;
    platform::Ref<platform::RectTransform> _cubeEndPoint;
    bool _isHidden = true;
    platform::RoutineHandle _fillRoutine;
    platform::RoutineHandle _progressRoutine;
    std::function<void()> _onHide;
};

} // namespace stopgo::ui

#pragma once

#include "gameplay/worldmap/LevelState.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

namespace stopgo::platform {
class Animator;
class Renderer;
class TextMesh;
} // namespace stopgo::platform

namespace stopgo::gameplay {

// One level's marker on the world map. It first shows the map as it was before the level just won,
// and switches to the current state when the map's glide arrives.
class MapLevelMarker final : public platform::Component {
public:
    // levelNumber is 0-based; the marker shows levelNumber + 1. Any part may be missing.
    MapLevelMarker(int levelNumber, platform::Renderer* rendererVisual, platform::Animator* animator,
                   platform::TextMesh* text);

    // The state of level n seen from reference level r.
    static LevelState GetStateByLevel(int n, int r);

    LevelState MarkerState() const { return _markerColorState; }
    void UpdateText();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void UpdateVisual(int reference, bool trigger);
    void UpdateColor();

    int _levelNumber;
    platform::Ref<platform::Renderer> _rendererVisual;
    platform::Ref<platform::Animator> _animator;
    platform::Ref<platform::TextMesh> _text;
    LevelState _markerColorState = LevelState::Unknown;
    platform::Subscription _levelUpdated;
};

} // namespace stopgo::gameplay

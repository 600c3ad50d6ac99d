/*
 * Shows one level's marker in a colour and an animator state that depend on a reference level.
 * Awake draws it with the level before the current one as reference, then waits for
 * WorldMapManager's MapLevelUpdated to redraw it for the current level. The colour goes through
 * _markerColorState, which must be set before UpdateVisual because that calls UpdateColor.
 */
#include "gameplay/worldmap/MapLevelMarker.h"

#include "frame/state/GameValues.h"
#include "gameplay/worldmap/WorldMapManager.h"
#include "platform/animation/Animator.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextMesh.h"
#include "toolkit/text/StringCache.h"

namespace stopgo::gameplay {

using frame::Data::GameValues;

MapLevelMarker::MapLevelMarker(int levelNumber, platform::Renderer* rendererVisual,
                               platform::Animator* animator, platform::TextMesh* text)
    : _levelNumber(levelNumber), _rendererVisual(rendererVisual), _animator(animator), _text(text) {}

// With r = 4, level 3 is Finished, 4 Current, 5 NextLevel, and 6 or higher Locked.
LevelState MapLevelMarker::GetStateByLevel(int n, int r) {
    if (n < r) {
        return LevelState::Finished;
    }
    if (n == r) {
        return LevelState::Current;
    }
    return n == r + 1 ? LevelState::NextLevel : LevelState::Locked;
}

void MapLevelMarker::Awake() {
    // If the current level is 4, marker 4 starts as NextLevel and marker 3 as Current; the signal
    // later turns them into Current and Finished.
    const int before = GameValues::CurrentLevel() - 1;
    _markerColorState = GetStateByLevel(_levelNumber, before);
    UpdateColor();
    UpdateVisual(before, false);
    UpdateText();
    _levelUpdated = WorldMapManager::MapLevelUpdated().Subscribe([this](int level) {
        _markerColorState = GetStateByLevel(_levelNumber, GameValues::CurrentLevel());
        UpdateVisual(level, true);
    });
}

void MapLevelMarker::OnDestroy() {
    // The handler captures this, so it must not outlive the marker.
    _levelUpdated.Dispose();
}

void MapLevelMarker::UpdateVisual(int reference, bool trigger) {
    auto* animator = _animator.Get();
    // Only the marker that becomes current plays the trigger, and not on the first draw in Awake.
    if (trigger && animator && reference == _levelNumber) {
        animator->SetTrigger("TriggerCurrent");
    }
    UpdateColor();
    if (animator) {
        animator->SetInteger("State", static_cast<int>(GetStateByLevel(_levelNumber, reference)));
    }
}

void MapLevelMarker::UpdateColor() {
    const WorldMapManager* map = WorldMapManager::Instance();
    auto* renderer = _rendererVisual.Get();
    if (!map || !renderer) {
        return;
    }
    // No material for the state leaves the renderer with the one it has.
    if (auto material = map->GetMaterialByState(_markerColorState)) {
        renderer->SetSharedMaterial(std::move(material));
    }
}

void MapLevelMarker::UpdateText() {
    if (auto* text = _text.Get()) {
        text->SetText(toolkit::StringCache::CachedString(_levelNumber + 1));
    }
}

} // namespace stopgo::gameplay

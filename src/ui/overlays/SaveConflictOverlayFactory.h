/*
 * Sets up the shared persistent-overlay factory for SaveConflictOverlay, giving it the owner name,
 * template field and object name. Holding, remaking and scene survival all come from the base; the
 * public method just forwards to it.
 */
#pragma once

#include "ui/overlays/PersistentOverlayFactory.h"
#include "ui/overlays/SaveConflictOverlay.h"

namespace stopgo::ui {

// Makes the one save-conflict overlay (see PersistentOverlayFactory).
class SaveConflictOverlayFactory final : public PersistentOverlayFactory<SaveConflictOverlay> {
public:
    SaveConflictOverlayFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService)
        : PersistentOverlayFactory(resolver, staticDataService, "SaveConflictOverlayFactory",
                                   &frame::UIStaticData::SaveConflictOverlayPrefab, "SaveConflictOverlay") {}

    SaveConflictOverlay* GetOrCreateOverlay() { return GetOrCreate(); }
};

} // namespace stopgo::ui

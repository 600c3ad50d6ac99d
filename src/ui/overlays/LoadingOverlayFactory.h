/*
 * Binds the shared persistent-overlay factory to LoadingOverlay by giving it the names and the
 * template field. The field is passed as a member pointer, so the template id is read when an
 * overlay is made, after the static data has been loaded.
 */
#pragma once

#include "ui/overlays/LoadingOverlay.h"
#include "ui/overlays/PersistentOverlayFactory.h"

namespace stopgo::ui {

// Makes the one loading overlay (see PersistentOverlayFactory).
class LoadingOverlayFactory final : public PersistentOverlayFactory<LoadingOverlay> {
public:
    LoadingOverlayFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService)
        : PersistentOverlayFactory(resolver, staticDataService, "LoadingOverlayFactory",
                                   &frame::UIStaticData::LoadingOverlayPrefab, "LoadingOverlay") {}

    LoadingOverlay* GetOrCreateOverlay() { return GetOrCreate(); }
};

} // namespace stopgo::ui

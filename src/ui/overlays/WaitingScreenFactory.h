/*
 * Supplies the generic overlay factory with what is particular to the waiting screen: its names
 * and its prefab field.
 */
#pragma once

#include "ui/overlays/PersistentOverlayFactory.h"
#include "ui/overlays/WaitingScreen.h"

namespace stopgo::ui {

// Makes the one waiting screen (see PersistentOverlayFactory).
class WaitingScreenFactory final : public PersistentOverlayFactory<WaitingScreen> {
public:
    // The prefab is given as a pointer to a member, so no static data is read during construction.
    WaitingScreenFactory(platform::di::Scope& resolver, frame::IStaticDataService& staticDataService)
        : PersistentOverlayFactory(resolver, staticDataService, "WaitingScreenFactory",
                                   &frame::UIStaticData::WaitingScreenPrefab, "WaitingScreen") {}

    WaitingScreen* GetOrCreateScreen() { return GetOrCreate(); }
};

} // namespace stopgo::ui

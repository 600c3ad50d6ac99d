/*
 * Fills the shared special level panel with the challenge counts and starts the next challenge
 * when its button is tapped. UpdateView gathers a Status from the injected service and the game
 * manager, and the base class's Apply turns it into text and colours. Injection and Awake have to
 * come before UpdateView, or the panel reads as not playable yet.
 */
#include "ui/screens/speciallevels/ChallengeLevelsPanel.h"

#include "features/speciallevels/ChallengeLevelsService.h"
#include "gameplay/flow/GameManager.h"
#include "gameplay/flow/IChallengeManager.h"
#include "platform/core/Log.h"
#include "platform/di/Scope.h"
#include "toolkit/singletons/Singleton.h"

namespace stopgo::ui {

void ChallengeLevelsPanel::Construct(features::ChallengeLevelsService& challengeLevelsService) {
    _challengeLevelsService = &challengeLevelsService;
}

void ChallengeLevelsPanel::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &ChallengeLevelsPanel::Construct);
}

void ChallengeLevelsPanel::UpdateView() {
    Status status;
    const auto* manager = Manager();
    // With either source missing the counts keep their defaults; playable then turns false below,
    // so StatusText does not look at them.
    if (const auto* service = _challengeLevelsService; service != nullptr && manager != nullptr) {
        status.available = manager->IsChallengeLevelsAvailable();
        status.availableCount = service->GetAvailableChallengeLevelsCount();
        status.allCompleted = service->IsAllChallengeLevelsCompleted();
        status.nextThreshold = service->GetLevelForNextChallengeLevel();
    }
    // A challenge level needs the scene's challenge manager to run; without it a load would leave the
    // player on an empty road.
    status.playable = _challengeLevelsService != nullptr && manager != nullptr &&
                      toolkit::UtilityPlugin::Singleton<gameplay::IChallengeManager>::Instance() != nullptr;
    Apply(status, kTexts);
}

void ChallengeLevelsPanel::PlayChallengeLevel() {
    // Availability is not tested again here; the disabled button is what holds taps back.
    if (auto* manager = Manager()) {
        manager->LoadNextChallengeLevel("menu");
    } else {
        platform::Log::Error("[ChallengeLevelsPanel] no game manager; the challenge level is not loaded");
    }
}

} // namespace stopgo::ui

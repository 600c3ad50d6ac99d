/*
 * Draws the service's mission state and sends button presses back to it. Show refreshes the
 * service, binds the buttons, draws, and starts a one-second timer; after that, service changes,
 * presenter changes and the timer lead to RefreshView, which rebuilds the whole view from current
 * data. Cards form a pool matched to missions by index, while _order holds the sequence in which
 * they are shown. Claims go through the reward presenter so that coins and popups are tracked,
 * whereas rerolls, ad completions and new sets go straight to the service.
 */
#include "ui/screens/dailymissions/DailyMissionsScreen.h"

#include "features/dailymissions/DailyMissionsCalendar.h"
#include "features/dailymissions/DailyMissionsService.h"
#include "features/dailymissions/DailyMissionsState.h"
#include "frame/records/DailyMissionsProgressData.h"
#include "frame/staticdata/DailyMissionsSettings.h"
#include "platform/core/Log.h"
#include "platform/di/Scope.h"
#include "platform/rx/FrameStreams.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/coinflight/CoinsFlightAnimator.h"
#include "ui/screens/dailymissions/DailyMissionsButtonView.h"
#include "ui/screens/dailymissions/DailyMissionsCardView.h"
#include "ui/screens/dailymissions/DailyMissionsChapterView.h"
#include "ui/screens/dailymissions/DailyMissionsRewardPresenter.h"
#include "ui/service/UIService.h"

#include <algorithm>
#include <cstdio>
#include <exception>

namespace stopgo::ui {

using Calendar = features::DailyMissionsCalendar;
using frame::Data::Progress::DailyMissionInstanceData;

DailyMissionsScreen::DailyMissionsScreen(const Parts& parts)
    : _chapterView(parts.chapterView), _cardsRoot(parts.cardsRoot), _makeCard(parts.makeCard),
      _cardSpacing(parts.cardSpacing), _claimAllButton(parts.claimAllButton),
      _newMissionsButton(parts.newMissionsButton), _refreshLabel(parts.refreshLabel) {
    for (auto* card : parts.cards) {
        _cards.emplace_back(card);
    }
}

// Defaulted here because the header only forward-declares the presenter, and unique_ptr needs the
// complete type to delete it.
DailyMissionsScreen::~DailyMissionsScreen() = default;

void DailyMissionsScreen::InjectDependencies(platform::di::Scope& scope) {
    scope.Inject(this, &DailyMissionsScreen::Construct);
}

void DailyMissionsScreen::Construct(features::DailyMissionsService& missions, UIService& uiService,
                                    CoinsFlightAnimator& coins) {
    // Construct can run again: the old subscriptions and presenter are shut down first, so an
    // earlier presenter no longer reaches this screen and a change is not handled twice.
    _missionsChanged.Dispose();
    _rewardsChanged.Dispose();
    if (_rewards) {
        _rewards->Dispose();
    }
    _missions = &missions;
    _uiService = &uiService;
    _coins = &coins;
    if (auto* chapter = _chapterView.Get()) {
        chapter->Construct(missions.Characters());
    }
    // The visibility test holds a Ref instead of this, so it answers false once the Ref yields no
    // screen.
    const platform::Ref<DailyMissionsScreen> self(this);
    _rewards = std::make_unique<DailyMissionsRewardPresenter>(&missions, &uiService, &coins, [self] {
        auto* screen = self.Get();
        return screen && screen->IsVisible();
    });
    // A redraw is needed here because the new-missions button depends on IsBusy and the skin badge
    // on IsShowingSkinReward, and neither comes from the service.
    _rewardsChanged = _rewards->OnStateChanged().Add([this] {
        if (IsVisible()) {
            RefreshView();
        }
    });
    _missionsChanged = missions.OnMissionsChanged().Add([this] {
        if (_rewards && _rewards->IsApplyingClaim) {
            return; // the claim's end refreshes the view
        }
        if (IsVisible()) {
            RefreshView();
        }
        if (_rewards) {
            _rewards->TryShowChapterRewards();
        }
    });
}

// The timer, the clicks and the card actions all capture this, so each is cut before the screen
// goes away.
void DailyMissionsScreen::OnDestroy() {
    _refreshRoutine.Dispose();
    _missionsChanged.Dispose();
    _rewardsChanged.Dispose();
    _setClicks.DisposeAll();
    if (_rewards) {
        _rewards->Dispose();
    }
    for (const auto& ref : _cards) {
        if (auto* card = ref.Get()) {
            card->Bind(nullptr);
        }
    }
}

void DailyMissionsScreen::BindButtons() {
    // Show binds each time it runs. Without emptying the bag, a second showing would leave two
    // handlers on a button and one press would act twice.
    _setClicks.DisposeAll();
    // Both buttons share one handler; OnSetAction decides from the service's state what a press
    // means.
    for (auto* view : {_claimAllButton.Get(), _newMissionsButton.Get()}) {
        if (auto* button = view ? view->Button() : nullptr) {
            _setClicks += button->OnClick().Add([this] { OnSetAction(); });
        }
    }
    for (const auto& ref : _cards) {
        if (auto* card = ref.Get()) {
            card->Bind([this](DailyMissionsCardView& c) { OnMissionAction(c); });
        }
    }
}

// The order matters: the service is brought up to date before anything is drawn, and old flights
// are forgotten before RefreshView reads IsBusy for the new-missions button. Rewards come last
// because the presenter shows them only on a visible screen.
void DailyMissionsScreen::Show() {
    if (_missions) {
        _missions->Refresh();
    }
    BaseScreen::Show();
    if (_rewards) {
        _rewards->ForgetFlights(); // flights of an earlier showing have gone with it
    }
    BindButtons();
    RefreshView();
    UpdateCountdown();
    _refreshRoutine.Dispose();
    // Real time: the countdown goes on while the game's time scale is 0.
    _refreshRoutine = platform::FrameStreams::Interval(
        1.f, [this] { Tick(); }, platform::TimeBase::Unscaled);
    if (_missions) {
        _missions->MarkScreenOpened();
    }
    if (_rewards) {
        _rewards->TryShowChapterRewards();
    }
}

void DailyMissionsScreen::Hide() {
    _refreshRoutine.Dispose();
    if (auto* chapter = _chapterView.Get()) {
        chapter->ReleasePreview();
    }
    BaseScreen::Hide();
}

// The label changes every second, but the cards are redrawn only when the busy or evening flag
// differs from the value RefreshView last stored.
void DailyMissionsScreen::Tick() {
    UpdateCountdown();
    const bool busy = _missions && _missions->IsRerollBusy();
    const bool evening = _missions && _missions->IsEvening();
    if (busy != _lastBusy || evening != _lastEvening) {
        RefreshView();
    }
}

// 14399 seconds give 03:59:59: 14399 / 3600 is 3, 239 % 60 is 59, and 14399 % 60 is 59. Negative
// input counts as 0. Hours are not wrapped at a day, so 90000 seconds read 25:00:00.
std::string DailyMissionsScreen::CountdownText(std::int64_t seconds) {
    seconds = std::max<std::int64_t>(0, seconds);
    char text[32];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", static_cast<long long>(seconds / 3600),
                  static_cast<long long>(seconds / 60 % 60), static_cast<long long>(seconds % 60));
    return std::string(kRefreshText) + text;
}

void DailyMissionsScreen::UpdateCountdown() {
    auto* label = _refreshLabel.Get();
    if (!label || !_missions) {
        return;
    }
    // Read once, so the next reset and the time left are measured from the same moment.
    const auto now = _missions->LocalNow();
    label->SetText(CountdownText(Calendar::GetNextReset(_missions->Settings(), now) - now));
}

int DailyMissionsScreen::ActiveCards() const {
    return static_cast<int>(std::count_if(_cards.begin(), _cards.end(), [](const auto& ref) {
        auto* card = ref.Get();
        return card && card->GetGameObject().ActiveSelf();
    }));
}

// Goes from the shown position to the pool index: with _order {1, 2, 0}, position 0 is the pool's
// second card. A position outside the order gives null.
DailyMissionsCardView* DailyMissionsScreen::CardAt(int position) const {
    if (position < 0 || position >= static_cast<int>(_order.size())) {
        return nullptr;
    }
    return _cards[static_cast<std::size_t>(_order[static_cast<std::size_t>(position)])].Get();
}

void DailyMissionsScreen::RefreshView() {
    if (!_missions) {
        return;
    }
    const auto& settings = _missions->Settings();
    const frame::DailyMissionsChapterConfig* firstChapter = nullptr;
    // Entries may be empty, so the first filled one serves as the fallback chapter. With none, the
    // view is left as it was.
    for (const auto& chapter : settings.Chapters) {
        if (chapter) {
            firstChapter = &*chapter;
            break;
        }
    }
    if (!firstChapter) {
        return;
    }
    const auto* record = _missions->ProgressData();
    // Until the service is initialized and has a record, the view shows day 0 of the first chapter
    // with zero progress, and the buttons stay disabled.
    const bool preview = !_missions->IsInitialized() || !record;
    const frame::DailyMissionsChapterConfig* chapter = preview ? firstChapter : _missions->CurrentChapter();
    if (!chapter) {
        return;
    }
    std::vector<DailyMissionInstanceData> previewMissions;
    if (preview) {
        if (const auto* day = features::DailyMissionsState::GetDay(*chapter, 0)) {
            for (const auto& config : day->InitialMissions) {
                previewMissions.push_back(DailyMissionInstanceData::Create(config));
            }
        }
    }
    const auto& missions = preview ? previewMissions : record->Missions;
    // The skin badge is also held back while the skin popup is open.
    if (auto* view = _chapterView.Get()) {
        view->Refresh(*chapter, preview ? 0 : record->ChapterMissionsCompleted,
                      !preview && !(_rewards && _rewards->IsShowingSkinReward));
    }
    // The pool grows when there are more missions than cards and is never cut; spare cards are
    // switched off below. With three cards the next is built as number 4. New cards are bound here
    // because BindButtons covers only the cards that exist when the screen is shown.
    while (_cards.size() < missions.size() && _makeCard && _cardsRoot) {
        auto& card = _makeCard(*_cardsRoot.Get(), static_cast<int>(_cards.size()) + 1);
        card.Bind([this](DailyMissionsCardView& c) { OnMissionAction(c); });
        _cards.emplace_back(&card);
    }
    // Stored for Tick to compare with, and used below so that all cards of this pass agree on the
    // time of day.
    _lastBusy = _missions->IsRerollBusy();
    _lastEvening = _missions->IsEvening();
    const bool freeReroll = preview || _missions->HasFreeReroll();
    std::vector<int> open;
    std::vector<int> claimed;
    for (std::size_t i = 0; i < _cards.size(); ++i) {
        auto* card = _cards[i].Get();
        if (!card) {
            continue;
        }
        const bool active = i < missions.size();
        card->GetGameObject().SetActive(active);
        if (!active) {
            continue;
        }
        const auto& mission = missions[i];
        // The question put to the service matches what OnMissionAction will do: claim a completed
        // mission, otherwise finish it by ad in the evening or reroll it earlier.
        bool interactable = false;
        if (!preview) {
            interactable = mission.Completed ? _missions->CanClaimReward(mission.InstanceId)
                           : _lastEvening    ? _missions->CanCompleteWithAd(mission.InstanceId)
                                             : _missions->CanReroll(mission.InstanceId);
        }
        card->Refresh(mission, interactable, _lastEvening, freeReroll);
        (mission.Rewarded ? claimed : open).push_back(static_cast<int>(i));
    }
    // Claimed missions sink to the end of the list.
    _order = open;
    // Both lists keep mission order. If the first of three missions is claimed, the order becomes
    // 1, 2, 0.
    _order.insert(_order.end(), claimed.begin(), claimed.end());
    // Cards are placed by shown position, not by index. With a spacing of 232 the third one sits
    // at -464.
    for (std::size_t p = 0; p < _order.size(); ++p) {
        if (auto* card = _cards[static_cast<std::size_t>(_order[p])].Get()) {
            platform::RectTransform::Of(card->GetGameObject())
                .SetAnchoredPosition({0.f, -static_cast<float>(p) * _cardSpacing});
        }
    }
    // The empty test is needed because all_of is true for an empty list, which would offer CLAIM
    // ALL with nothing to claim.
    const bool allWaiting =
        !missions.empty() && std::all_of(missions.begin(), missions.end(),
                                         [](const auto& m) { return m.Completed && !m.Rewarded; });
    if (auto* button = _claimAllButton.Get()) {
        button->SetShown(!preview && allWaiting);
        button->SetState("CLAIM ALL", false, !preview && _missions->CanClaimAllRewards());
    }
    // The button appears as soon as the set is claimed, but stays disabled while coins fly or a
    // skin popup is open.
    if (auto* button = _newMissionsButton.Get()) {
        const bool claimedSet = !preview && _missions->IsSetClaimed();
        button->SetShown(claimedSet);
        button->SetState("GET NEW MISSIONS", true,
                         claimedSet && !(_rewards && _rewards->IsBusy()) &&
                             _missions->CanRefreshCompletedSet());
    }
}

void DailyMissionsScreen::OnMissionAction(DailyMissionsCardView& card) {
    if (!_missions) {
        return;
    }
    // A failing action must not take the button handler (and the rest of the frame's input) down.
    try {
        // The day may have moved on since the card was drawn, so the service is refreshed first
        // and the mission is looked up again by id. If it has gone or is already rewarded, the
        // press does nothing.
        _missions->Refresh();
        const auto* record = _missions->ProgressData();
        if (!record) {
            return;
        }
        const std::string id = card.InstanceId();
        const DailyMissionInstanceData* mission = nullptr;
        for (const auto& m : record->Missions) {
            if (m.InstanceId == id) {
                mission = &m;
                break;
            }
        }
        if (!mission || mission->Rewarded) {
            return;
        }
        if (mission->Completed) {
            auto* claim = card.ClaimButton();
            // Read before the claim, since the mission pointer leads into the record that the
            // claim works on.
            const bool hasCoins = mission->RewardSoft > 0;
            if (_rewards) {
                _rewards->Claim([this, id] { return _missions->ClaimReward(id); },
                                claim ? claim->RectTransform() : nullptr, hasCoins);
            }
        } else if (_missions->IsEvening()) {
            _missions->CompleteWithAd(id);
        } else {
            _missions->Reroll(id);
        }
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[DailyMissionsScreen] the mission action failed: ") + e.what());
    }
    // Reached after a logged failure too, so the cards go back to what the service reports.
    if (IsVisible()) {
        RefreshView();
    }
}

void DailyMissionsScreen::OnSetAction() {
    if (!_missions) {
        return;
    }
    try {
        _missions->Refresh();
        // The state after the refresh decides, not the button pressed: a claimed set asks for new
        // missions unless the presenter is busy, and otherwise the press claims all.
        if (_missions->IsSetClaimed()) {
            if (!(_rewards && _rewards->IsBusy())) {
                _missions->RefreshCompletedSet();
            }
        } else if (const auto* record = _missions->ProgressData(); record && _rewards) {
            // One mission that can be claimed and pays coins is enough for a flight: rewards of 0,
            // 0 and 75 give one flight for the whole set.
            const bool hasCoins =
                std::any_of(record->Missions.begin(), record->Missions.end(), [this](const auto& m) {
                    return m.RewardSoft > 0 && _missions->CanClaimReward(m.InstanceId);
                });
            auto* button = _claimAllButton.Get();
            _rewards->Claim([this] { return _missions->ClaimAllRewards(); },
                            button ? button->RectTransform() : nullptr, hasCoins);
        }
    } catch (const std::exception& e) {
        platform::Log::Error(std::string("[DailyMissionsScreen] the set action failed: ") + e.what());
    }
    if (IsVisible()) {
        RefreshView();
    }
}

} // namespace stopgo::ui

/*
 * Fills one mission card from a mission record and reports presses on its buttons. Refresh copies
 * the mission's id and claimed state, writes the texts and the bar, and chooses between the reroll
 * and the claim button. Bind connects both buttons to one action, which receives the card but not
 * which button was pressed. Nothing updates by itself, so Refresh has to be called again after the
 * mission changes.
 */
#include "ui/screens/dailymissions/DailyMissionsCardView.h"

#include "frame/records/DailyMissionInstanceData.h"
#include "platform/core/NumberText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/screens/dailymissions/DailyMissionsButtonView.h"

#include <algorithm>
#include <cstdio>

namespace stopgo::ui {

using frame::Data::Progress::DailyMissionInstanceData;
using frame::Data::Progress::DailyMissionType;

DailyMissionsCardView::DailyMissionsCardView(const Parts& parts)
    : _title(parts.title), _progressLabel(parts.progressLabel), _rewardLabel(parts.rewardLabel),
      _progressFill(parts.progressFill), _rerollButton(parts.rerollButton), _claimButton(parts.claimButton),
      _claimedContent(parts.claimedContent) {
    // Null entries are kept in the list; SetClaimed skips them.
    for (auto* content : parts.missionContent) {
        _missionContent.emplace_back(content);
    }
}

// Old subscriptions are dropped first, otherwise binding twice would report each press twice.
// Passing an empty action just unbinds the card.
void DailyMissionsCardView::Bind(Action action) {
    _clicks.DisposeAll();
    _onAction = std::move(action);
    if (!_onAction) {
        return;
    }
    for (auto* view : {_rerollButton.Get(), _claimButton.Get()}) {
        if (auto* button = view ? view->Button() : nullptr) {
            _clicks += button->OnClick().Add([this] {
                if (_onAction) {
                    _onAction(*this);
                }
            });
        }
    }
}

// Wraps the rarity's name in a rich text colour tag, so Epic gets "<color=#A35CF5>" in front. A
// value outside the four cases keeps the initial blue.
std::string DailyMissionsCardView::GetRarityText(types::CharacterRarity rarity) {
    // The skin shop's rarity colours.
    unsigned rgb = 0x4fa3ff;
    switch (rarity) {
    case types::CharacterRarity::Common:
        rgb = 0x8a90b0;
        break;
    case types::CharacterRarity::Rare:
        rgb = 0x3a8dff;
        break;
    case types::CharacterRarity::Epic:
        rgb = 0xa35cf5;
        break;
    case types::CharacterRarity::Legendary:
        rgb = 0xffa21f;
        break;
    }
    // Holds six hex digits and the terminator. The format pads with zeros, as a colour tag needs
    // all six digits even when the red part is small.
    char colour[8];
    std::snprintf(colour, sizeof colour, "%06X", rgb);
    return std::string("<color=#") + colour + ">" + std::string(types::NameOf(rarity)) + "</color>";
}

void DailyMissionsCardView::Refresh(const DailyMissionInstanceData& mission, bool interactable, bool evening,
                                    bool freeReroll) {
    _instanceId = mission.InstanceId;
    _isClaimed = mission.Rewarded;
    // Only the rarity mission has a coloured word to insert into its description; the other types
    // use the plain form.
    if (auto* title = _title.Get()) {
        title->SetText(mission.MissionType == DailyMissionType::CompleteLevelsWithRarity
                           ? mission.GetDescription(GetRarityText(mission.Rarity))
                           : mission.GetDescription());
    }
    if (auto* label = _progressLabel.Get()) {
        label->SetText(platform::NumberText::FormatInt(mission.Progress) + "/" +
                       platform::NumberText::FormatInt(mission.Target));
    }
    if (auto* label = _rewardLabel.Get()) {
        label->SetText(platform::NumberText::FormatInt(mission.RewardSoft));
    }
    if (auto* fill = _progressFill.Get()) {
        // A target of 0 or less gives an empty bar instead of a division by zero. Progress beyond
        // the target is clamped: 7 of 5 fills the bar to 1, while the label still shows both
        // numbers.
        fill->SetFillAmount(mission.Target > 0 ? std::clamp(static_cast<float>(mission.Progress) /
                                                                static_cast<float>(mission.Target),
                                                            0.f, 1.f)
                                               : 0.f);
    }
    SetClaimed(_isClaimed);
    // A mission is open until it is completed or rewarded, and only an open one can be rerolled or
    // skipped.
    const bool open = !mission.Completed && !mission.Rewarded;
    if (auto* reroll = _rerollButton.Get()) {
        // Completed alone decides which button is shown, so the two views swap places and are
        // never both switched on here.
        reroll->SetShown(!mission.Completed);
        // A skip in the evening always carries the ad icon. Otherwise the icon appears only when
        // no free reroll is left.
        reroll->SetState(evening ? "SKIP" : "REROLL", open && (evening || !freeReroll), interactable && open);
    }
    if (auto* claim = _claimButton.Get()) {
        claim->SetShown(mission.Completed);
        // Once rewarded, the button no longer takes touches, which keeps a second claim from being
        // pressed.
        claim->SetState("CLAIM", false, interactable && mission.Completed && !mission.Rewarded);
    }
}

// The mission content and the claimed content are opposites: one call turns one on and the other
// off.
void DailyMissionsCardView::SetClaimed(bool claimed) {
    for (const auto& content : _missionContent) {
        if (auto* object = content.Get()) {
            object->SetActive(!claimed);
        }
    }
    if (auto* object = _claimedContent.Get()) {
        object->SetActive(claimed);
    }
}

} // namespace stopgo::ui

/*
 * Fills the chapter panel from a chapter's config and a count of finished missions: the text, the
 * bar, and a chest or a skin badge. Every widget is reached through a Ref tested before use, so a
 * missing one is skipped and the rest still update. The id of the skin on show is kept between
 * calls, so the badge is recoloured when the skin changes and not on each refresh.
 */
#include "ui/screens/dailymissions/DailyMissionsChapterView.h"

#include "features/characters/CharacterService.h"
#include "frame/staticdata/DailyMissionsChapterConfig.h"
#include "platform/core/NumberText.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "types/CharacterData.h"

#include <algorithm>

namespace stopgo::ui {

DailyMissionsChapterView::DailyMissionsChapterView(const Parts& parts)
    : _description(parts.description), _progressLabel(parts.progressLabel), _progressFill(parts.progressFill),
      _skinPreview(parts.skinPreview), _skinTint(parts.skinTint), _chestPreview(parts.chestPreview) {}

void DailyMissionsChapterView::Refresh(const frame::DailyMissionsChapterConfig& chapter, int completed,
                                       bool previewVisible) {
    const bool character = chapter.HasCharacterReward();
    const int required = chapter.MissionsRequired;
    if (auto* text = _description.Get()) {
        text->SetText("COMPLETE " + platform::NumberText::FormatInt(required) + " MISSIONS\nTO GET A " +
                      (character ? "SKIN" : "CHEST"));
    }
    if (auto* text = _progressLabel.Get()) {
        text->SetText(platform::NumberText::FormatInt(completed) + "/" +
                      platform::NumberText::FormatInt(required));
    }
    // 3 of 6 fills half the bar, and 8 of 6 stays at full although the label reads "8/6". A
    // requirement of 0 gives an empty bar instead of a division by zero.
    if (auto* fill = _progressFill.Get()) {
        fill->SetFillAmount(
            required > 0 ? std::clamp(static_cast<float>(completed) / static_cast<float>(required), 0.f, 1.f)
                         : 0.f);
    }
    if (auto* chest = _chestPreview.Get()) {
        chest->SetActive(!character);
    }
    // One failed condition is enough for a null skin, and then the badge is hidden. The chest is
    // already off for a character reward, so neither picture shows in that case.
    const types::CharacterData* skin =
        previewVisible && _characters && character && !chapter.RewardCharacter.Id.empty()
            ? _characters->GetCharacterDataById(chapter.RewardCharacter.Id)
            : nullptr;
    if (!skin) {
        ReleasePreview();
        return;
    }
    if (auto* preview = _skinPreview.Get()) {
        preview->SetActive(true);
    }
    if (skin->Id != _previewSkinId) {
        if (auto* tint = _skinTint.Get()) {
            tint->SetColor(glm::vec4(skin->Color.r, skin->Color.g, skin->Color.b, 1.f));
        }
        _previewSkinId = skin->Id;
    }
}

void DailyMissionsChapterView::ReleasePreview() {
    if (auto* preview = _skinPreview.Get()) {
        preview->SetActive(false);
    }
    // Forgetting the id makes the next Refresh with a skin set the tint again.
    _previewSkinId.clear();
}

} // namespace stopgo::ui

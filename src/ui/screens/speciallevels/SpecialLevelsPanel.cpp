/*
 * Holds what the kinds of special level panel share: the button subscription, the choice of status
 * line and the colouring. A derived class builds a Status in UpdateView and hands it to Apply; a
 * tap comes back to it through OnPlay. The game manager is looked up once, in Awake, so callers of
 * Manager must expect null.
 */
#include "ui/screens/speciallevels/SpecialLevelsPanel.h"

#include "gameplay/flow/GameManager.h"
#include "platform/ui/Button.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace stopgo::ui {

namespace {
std::string WithNumber(std::string_view pattern, int number) {
    std::string text(pattern);
    // Only the first "{0}" is replaced, and a pattern without one comes back unchanged: "LEVEL
    // {0}" with 12 gives "LEVEL 12".
    if (const auto at = text.find("{0}"); at != std::string::npos) {
        text.replace(at, 3, std::to_string(number));
    }
    return text;
}
} // namespace

SpecialLevelsPanel::SpecialLevelsPanel(Parts parts)
    : _playBtn(parts.playBtn), _text(parts.text), _normalBtnColor(parts.normalBtnColor),
      _disabledBtnColor(parts.disabledBtnColor), _normalLipColor(parts.normalLipColor),
      _disabledLipColor(parts.disabledLipColor) {}

void SpecialLevelsPanel::Awake() {
    _gameManager = gameplay::GameManager::Instance();
    if (auto* button = _playBtn.Get()) {
        _subscriptions += button->OnClick().Add([this] { OnPlay(); });
    }
}

gameplay::GameManager* SpecialLevelsPanel::Manager() const { return _gameManager.Get(); }

// The order of the tests is the priority: a kind that cannot run hides its counts, and a waiting
// level wins over the all-complete and threshold texts.
std::string SpecialLevelsPanel::StatusText(const Status& status, const Texts& texts) {
    if (!status.playable) {
        return std::string(texts.notPlayableYet);
    }
    if (status.available) {
        return WithNumber(status.availableCount > 1 ? texts.availableMany : texts.availableOne,
                          status.availableCount);
    }
    if (status.allCompleted) {
        return std::string(texts.allComplete);
    }
    if (status.nextThreshold < 0) {
        return std::string(texts.noneLeft);
    }
    return WithNumber(texts.availableAfter, status.nextThreshold);
}

void SpecialLevelsPanel::Apply(const Status& status, const Texts& texts) {
    const bool clickable = status.playable && status.available;
    if (auto* button = _playBtn.Get()) {
        button->SetInteractable(clickable);
        if (auto* graphic = button->TargetGraphic()) {
            graphic->SetColor(clickable ? _normalBtnColor : _disabledBtnColor);
        }
        // The lip is the Image on the button's own object and the face is its target graphic, so
        // each is coloured separately.
        if (auto* lip = button->GetGameObject().GetComponent<platform::Image>()) {
            lip->SetColor(clickable ? _normalLipColor : _disabledLipColor);
        }
    }
    if (auto* text = _text.Get()) {
        text->SetText(StatusText(status, texts));
    }
}

} // namespace stopgo::ui

/*
 * Drives the consent window from hidden set-up to its single answer. Initialize stores the content
 * and the close action, hides the window and applies the texts and button handlers; Update then
 * counts frames, reveals the window and announces it through Shown. The accept button and the
 * automatic answer both end in Close. SetParts has to come before Initialize, since parts that are
 * null at that point are skipped.
 */
#include "consent/GDPRWindowController.h"

#include "consent/HeaderBlockController.h"
#include "platform/device/Device.h"
#include "platform/sdk/consent/ConsentFormSettings.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Text.h"

#include <utility>

namespace stopgo::consent {

namespace {
std::string Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    const auto last = text.find_last_not_of(" \t\r");
    return std::string(text.substr(first, last - first + 1));
}
} // namespace

platform::CallbackList<std::string_view>& GDPRWindowController::Shown() {
    static platform::CallbackList<std::string_view> list;
    return list;
}

std::string GDPRWindowController::ToOneLine(std::string_view text) {
    std::string out;
    std::size_t start = 0;
    while (start <= text.size()) {
        // A missing line break makes the rest of the text the last piece. "Terms\r\n of use"
        // becomes "Terms of use": the carriage return and the indent are trimmed, and one blank
        // replaces the break.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string piece = Trimmed(text.substr(start, end - start));
        if (!out.empty() || start > 0) {
            out += ' ';
        }
        out += piece;
        start = end + 1;
    }
    return out;
}

void GDPRWindowController::Initialize(std::function<void()> onAccept, Content content) {
    _onClose = std::move(onAccept);
    _content = std::move(content);
    _isClosed = false;
    _initialized = true;
    _framesSinceInit = 0;
    _framesVisible = 0;
    if (_parts.canvasGroup) {
        _parts.canvasGroup->SetAlpha(0.f);
    }
    Apply();
}

void GDPRWindowController::Apply() {
    if (_parts.headerBlock) {
        _parts.headerBlock->Setup(_content.companyLogo, _content.vorlinLogo);
    }
    const bool complexScript = _content.isHindi || _content.isThai || _content.isArabic;
    auto set = [](platform::Text* text, const std::string& value) {
        if (text) {
            text->SetText(value);
        }
    };
    set(_parts.header, _content.header);
    set(_parts.description, _content.description);
    set(_parts.terms, ToOneLine(_content.terms));
    set(_parts.privacy, ToOneLine(_content.privacy));
    set(_parts.accept, _content.accept);
    if (_parts.description) {
        // Shaping and bidirectional order come from the text layer, so every script wraps.
        _parts.description->SetWrap(true);
        // Widens the range downwards so that long translations can shrink as far as 22 before they
        // run out of room.
        _parts.description->SetBestFit(true, 22.f, 50.f);
    }
    if (_content.isThai && _parts.header) {
        _parts.header->SetBestFit(true, 40.f, 80.f);
    }
    // Tall scripts get a little more room per line.
    for (platform::Text* text :
         {_parts.header, _parts.description, _parts.terms, _parts.privacy, _parts.accept}) {
        if (text) {
            text->SetLineSpacing(complexScript ? 1.15f : 1.f);
        }
    }
    // Drops earlier handlers so that a second Initialize does not make one click act twice. This
    // includes those from AddOnClickListener, which therefore must be added after Initialize.
    _subscriptions.DisposeAll();
    if (_parts.acceptButton) {
        _subscriptions += _parts.acceptButton->OnClick().Add([this] { Close(); });
    }
    if (_parts.termsButton) {
        _subscriptions +=
            _parts.termsButton->OnClick().Add([this] { platform::Device::OpenUrl(_content.linkTerms); });
    }
    if (_parts.privacyButton) {
        _subscriptions +=
            _parts.privacyButton->OnClick().Add([this] { platform::Device::OpenUrl(_content.linkPrivacy); });
    }
}

void GDPRWindowController::Close() {
    if (_isClosed) {
        return;
    }
    _isClosed = true;
    // The action is moved into a local and the window is marked closed first, so a repeated Close
    // does nothing. No member is used after the call, which lets the action destroy the window.
    if (auto onClose = std::exchange(_onClose, nullptr)) {
        onClose();
    }
}

void GDPRWindowController::AddOnClickListener(std::function<void()> action) {
    if (_parts.acceptButton && action) {
        _subscriptions += _parts.acceptButton->OnClick().Add(std::move(action));
    }
}

void GDPRWindowController::Update() {
    if (!_initialized || _isClosed) {
        return;
    }
    if (_framesSinceInit < kHiddenFrames) {
        // Equality holds on the fourth update only, so Shown fires once per Initialize.
        if (++_framesSinceInit == kHiddenFrames) {
            if (_parts.canvasGroup) {
                _parts.canvasGroup->SetAlpha(1.f);
            }
            Shown().Invoke("GDPRScreen");
        }
        return;
    }
    // The developer settings may accept for the player, as the consent form's stand-in answers.
    const auto& settings = platform::ConsentFormSettings::Current();
    // Counting starts on the update after the reveal: with answerFrames at 10, the tenth visible
    // update closes the window.
    if (settings.gdpr == "accept" && ++_framesVisible >= settings.answerFrames) {
        Close();
    }
}

} // namespace stopgo::consent

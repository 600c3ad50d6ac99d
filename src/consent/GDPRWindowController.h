#pragma once

#include "platform/rx/CallbackList.h"
#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"

#include <functional>
#include <string>
#include <string_view>

namespace stopgo::platform {
class Button;
class CanvasGroup;
class Text;
} // namespace stopgo::platform

namespace stopgo::consent {

class HeaderBlockController;

// The GDPR window: logos, a header, the description naming the company, buttons to the terms and
// the privacy pages, and Accept. Accept runs the close action once; destroying the window without
// it counts as no answer. Invisible for its first four frames, while its texts settle.
class GDPRWindowController final : public platform::Component {
public:
    static constexpr int kSortingOrder = 900;
    static constexpr const char* kObjectName = "GDPRWindow";
    static constexpr int kHiddenFrames = 4;

    struct Parts {
        platform::Text* header = nullptr;
        platform::Text* description = nullptr;
        platform::Text* terms = nullptr;
        platform::Text* privacy = nullptr;
        platform::Text* accept = nullptr;
        platform::Button* acceptButton = nullptr;
        platform::Button* termsButton = nullptr;
        platform::Button* privacyButton = nullptr;
        HeaderBlockController* headerBlock = nullptr;
        platform::CanvasGroup* canvasGroup = nullptr;
    };

    struct Content {
        std::string header;
        std::string description;
        std::string terms;
        std::string privacy;
        std::string linkTerms;
        std::string linkPrivacy;
        std::string accept;
        bool isHindi = false;
        bool goesOverflow = false;
        bool isThai = false;
        bool isArabic = false;
        std::string companyName;
        std::string companyLogo;
        std::string vorlinLogo;
    };

    // Fires "GDPRScreen" whenever a window becomes visible.
    static platform::CallbackList<std::string_view>& Shown();

    void SetParts(const Parts& parts) { _parts = parts; }
    void Initialize(std::function<void()> onAccept, Content content);
    // Runs the close action once (the accept button).
    void Close();
    bool IsClosed() const { return _isClosed; }
    void AddOnClickListener(std::function<void()> action);
    // Lines joined by single blanks, each trimmed.
    static std::string ToOneLine(std::string_view text);

    const Content& GetContent() const { return _content; }

    void Update() override;

private:
    void Apply();

    Parts _parts;
    Content _content;
    std::function<void()> _onClose;
    bool _isClosed = false;
    bool _initialized = false;
    int _framesSinceInit = 0;
    int _framesVisible = 0;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::consent

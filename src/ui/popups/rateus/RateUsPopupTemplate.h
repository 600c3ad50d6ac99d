#pragma once

#include <string_view>

namespace stopgo::platform {
class GameObject;
}

namespace stopgo::ui {

// The rate-us popup: a card with five stars, a submit button and a close button.
class RateUsPopupTemplate {
public:
    static constexpr int kStars = 5;
    static constexpr float kFadeSeconds = 0.3f;
    // The store page a five-star rating opens.
    static constexpr std::string_view kPackageIdentifier = "com.stopgo.game";

    static void Build(platform::GameObject& root);
};

} // namespace stopgo::ui

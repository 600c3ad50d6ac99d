#pragma once

#include "platform/rx/Subscription.h"
#include "platform/scene/Component.h"
#include "platform/scene/Object.h"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace stopgo::platform {
class Button;
class Text;
} // namespace stopgo::platform
namespace stopgo::gameplay {
class GameManager;
}

namespace stopgo::ui {

// One kind of special level on the special levels screen: a status text and a play button that is
// coloured and clickable only while a level of that kind waits to be played.
class SpecialLevelsPanel : public platform::Component {
public:
    struct Parts {
        platform::Button* playBtn = nullptr;
        platform::Text* text = nullptr;
        glm::vec4 normalBtnColor{1.f};
        glm::vec4 disabledBtnColor{0.6f, 0.6f, 0.6f, 1.f};
        // The push button's lip under its face follows the face.
        glm::vec4 normalLipColor{1.f};
        glm::vec4 disabledLipColor{0.4f, 0.4f, 0.4f, 1.f};
    };
    // What a panel shows, worked out by its kind.
    struct Status {
        bool available = false;
        int availableCount = 0;
        bool allCompleted = false;
        int nextThreshold = -1; // -1: no threshold left
        bool playable = true;   // false while this kind of level cannot run in this build
    };
    // The panel's texts; "{0}" is the number, "<br>" a line break.
    struct Texts {
        std::string_view availableOne;
        std::string_view availableMany;
        std::string_view allComplete;
        std::string_view availableAfter;
        std::string_view noneLeft;       // levels remain but no threshold is left for the next one
        std::string_view notPlayableYet; // the kind cannot run yet
    };

    explicit SpecialLevelsPanel(Parts parts);

    // Reads the counts again and refreshes the text and the button.
    virtual void UpdateView() = 0;

    // The status line for a status (public for the tests' table).
    static std::string StatusText(const Status& status, const Texts& texts);

protected:
    void Awake() override;
    void Apply(const Status& status, const Texts& texts);
    virtual void OnPlay() = 0;
    gameplay::GameManager* Manager() const;

private:
    platform::Ref<platform::Button> _playBtn;
    platform::Ref<platform::Text> _text;
    glm::vec4 _normalBtnColor;
    glm::vec4 _disabledBtnColor;
    glm::vec4 _normalLipColor;
    glm::vec4 _disabledLipColor;
    platform::Ref<gameplay::GameManager> _gameManager;
    platform::SubscriptionBag _subscriptions;
};

} // namespace stopgo::ui

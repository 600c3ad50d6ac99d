#pragma once

namespace stopgo::platform {
class GameObject;
class Transform;
} // namespace stopgo::platform

namespace stopgo::ui {

class DailyMissionsCardView;

// The missions screen's look: a title ribbon, the chapter panel with its reward, the countdown, three
// mission cards (more are made when a day has more) and the set button under them.
class DailyMissionsScreenTemplate {
public:
    static constexpr int kCards = 3;
    static void Build(platform::GameObject& root);
    // Card number (1-based) under parent, named "Card_01".
    static DailyMissionsCardView& BuildCard(platform::Transform& parent, int number);
};

} // namespace stopgo::ui

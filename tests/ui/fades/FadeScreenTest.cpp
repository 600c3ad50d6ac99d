/*
 * Follows the fade screen through its static entry points and the events it raises. A fade-in and
 * fade-out pair should give four events in a fixed order, with an optional condition holding the
 * screen covered between the two halves. A request is refused while another fade runs or when no
 * live screen exists, and a refusal must raise no event, since listeners would otherwise wait for
 * an end that does not come.
 */
#include "ui/fades/FadeScreen.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/ui/CanvasGroup.h"
#include "support/HeadlessGame.h"
#include "ui/widgets/UnscaledSpinner.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

using namespace stopgo;
using namespace stopgo::platform;
using ui::FadeEventArgs;
using ui::FadeScreen;
using ui::FadeState;
using ui::TransitionType;

namespace {

using Event = std::pair<TransitionType, FadeState>;

class FadeScreenTest : public testing::Test {
protected:
    test::HeadlessGame game;
    std::vector<std::string> errors;

    void SetUp() override {
        Log::SetEnabled(true);
        Log::SetSink([this](LogLevel level, std::string_view line) {
            if (level == LogLevel::Error) {
                errors.emplace_back(line);
            }
        });
    }
    // Runs before the game member is destroyed, so errors logged during its teardown are not
    // recorded and the sink does not outlive the vector.
    void TearDown() override { Log::SetSink({}); }

    // Builds an uncovered screen (alpha 0) whose spinner is its first child; the first test finds
    // the spinner through GetChild(0), so that order matters.
    FadeScreen& MakeScreen() {
        auto& object = GameObject::Create("FadeScreen");
        auto& group = object.AddComponent<CanvasGroup>();
        group.SetAlpha(0.f);
        auto& spinner =
            GameObject::Create("Spinner", &object.GetTransform()).AddComponent<ui::UnscaledSpinner>();
        return object.AddComponent<FadeScreen>(group, &spinner);
    }
    // The returned listener keeps a reference to the vector, so the vector must outlive every fade
    // that can still raise an event.
    static std::function<void(const FadeEventArgs&)> Record(std::vector<Event>& events) {
        return [&events](const FadeEventArgs& args) {
            events.emplace_back(args.fadeParameters.transitionType, args.fadeState);
        };
    }
};

// The complete order of one in-and-out fade. Tests compare against its first one or three entries
// to check a fade that is still under way.
const std::vector<Event> kFullFade{{TransitionType::In, FadeState::Started},
                                   {TransitionType::In, FadeState::Finished},
                                   {TransitionType::Out, FadeState::Started},
                                   {TransitionType::Out, FadeState::Finished}};

} // namespace

TEST_F(FadeScreenTest, AFadeInAndOutWithoutAConditionTellsEachStartAndEndOnceAndUncoversTheScreen) {
    FadeScreen& screen = MakeScreen();
    auto& group = *screen.GetGameObject().GetComponent<CanvasGroup>();
    std::vector<Event> events;
    ASSERT_TRUE(FadeScreen::PerformFadeInOut(0.5f, 0.5f, {}, Record(events)));
    // No frame has been stepped yet, so the fade-in's Started has to be raised inside the call
    // itself.
    EXPECT_EQ(events, std::vector<Event>(kFullFade.begin(), kFullFade.begin() + 1));
    game.Step(31);
    EXPECT_EQ(events, std::vector<Event>(kFullFade.begin(), kFullFade.begin() + 3))
        << "the fade-out starts as soon as the fade-in has finished";
    // The fade-out has started but had almost no time to run, so the screen must still be nearly
    // opaque; a drop here would mean a flash between the halves.
    EXPECT_GT(group.Alpha(), 0.95f);
    game.Step(35);
    EXPECT_EQ(events, kFullFade);
    EXPECT_FLOAT_EQ(group.Alpha(), 0.f);
    EXPECT_FALSE(screen.IsFading());
    EXPECT_EQ(FadeScreen::FadeEventHandler().Count(), 0u) << "the listener removes itself";
    EXPECT_FALSE(screen.GetGameObject().GetTransform().GetChild(0)->GetGameObject().ActiveSelf())
        << "the spinner stops with the fade-out";
}

TEST_F(FadeScreenTest, TheFadeOutWaitsForItsCondition) {
    MakeScreen();
    bool loaded = false;
    std::vector<Event> events;
    ASSERT_TRUE(FadeScreen::PerformFadeInOut(
        0.2f, 0.2f, [&loaded] { return loaded; }, Record(events)));
    // Far longer than the 0.2 s fade-in, so only the condition can be holding back the fade-out.
    // Nothing announces the later change of loaded, so the screen has to ask again on later
    // frames.
    game.Step(120);
    EXPECT_EQ(events.size(), 2u) << "covered, waiting";
    loaded = true;
    game.Step(30);
    EXPECT_EQ(events, kFullFade);
}

TEST_F(FadeScreenTest, ARequestWhileAFadeRunsIsDroppedWithoutASignalOrAStart) {
    MakeScreen();
    int signals = 0;
    std::vector<Event> events;
    auto fades = FadeScreen::Fade().Subscribe([&signals](const ui::FadeParameters&) { ++signals; });
    auto listen = FadeScreen::FadeEventHandler().Add(Record(events));
    ASSERT_TRUE(FadeScreen::PerformFade(TransitionType::In, 0.5f));
    EXPECT_FALSE(FadeScreen::PerformFade(TransitionType::Out, 0.5f));
    EXPECT_EQ(signals, 1);
    // Still one event: the refused fade-out added neither a Started of its own nor a second
    // signal.
    EXPECT_EQ(events, (std::vector<Event>{{TransitionType::In, FadeState::Started}}));
    game.Step(40);
    EXPECT_EQ(events.back(), Event(TransitionType::In, FadeState::Finished));
    EXPECT_TRUE(FadeScreen::PerformFade(TransitionType::Out, 0.5f)) << "once it has ended a new one runs";
}

TEST_F(FadeScreenTest, WithoutAFadeScreenAFadeIsRefusedAndLoggedInsteadOfStartingForEver) {
    std::vector<Event> events;
    auto listen = FadeScreen::FadeEventHandler().Add(Record(events));
    EXPECT_FALSE(FadeScreen::PerformFadeInOut(0.2f, 0.2f, {}, Record(events)));
    EXPECT_FALSE(FadeScreen::PerformFade(TransitionType::In, 0.2f));
    game.Step(60);
    EXPECT_TRUE(events.empty()) << "no Started that nothing would ever finish";
    // One line for each of the two refused calls. The Count below shows that the refused
    // in-and-out fade also left no listener behind.
    EXPECT_EQ(errors.size(), 2u);
    EXPECT_EQ(FadeScreen::FadeEventHandler().Count(), 1u) << "only this test's listener is left";

    FadeScreen& screen = MakeScreen();
    SceneManager::Destroy(&screen.GetGameObject());
    game.Step();
    EXPECT_FALSE(FadeScreen::PerformFade(TransitionType::In, 0.2f)) << "a destroyed screen serves no fade";
}

/*
 * Checks which links may open, first by calling the filter directly with a table of addresses,
 * then by tapping rich text on a canvas. In the tapping tests a recording opener replaces the
 * device's own, so what would have been opened ends up in a list the tests compare.
 */
#include "ui/widgets/OpenHyperlinks.h"
#include "platform/device/Device.h"
#include "platform/render/TextAnchor.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/HeadlessGame.h"
#include "ui/widgets/UiKit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace stopgo;
using namespace stopgo::platform;
using ui::OpenHyperlinks;

TEST(OpenHyperlinksSchemes, OnlyWebAndStorePagesOpen) {
    struct Case {
        const char* url;
        bool allowed;
    };
    // The scheme is matched whatever its case, but it must match in full, so "httpsx" fails. A
    // scheme with nothing after it fails, as does an address with a space or line break anywhere,
    // including at the front.
    for (const Case& c :
         {Case{"https://example.com/privacy", true}, Case{"http://example.com", true},
          Case{"HTTPS://EXAMPLE.COM", true}, Case{"market://details?id=com.stopgo", true},
          Case{"https://", false}, Case{"file:///etc/passwd", false}, Case{"javascript:alert(1)", false},
          Case{"intent://scan#Intent;end", false}, Case{"privacy", false}, Case{"", false},
          Case{"https://a.com/x y", false}, Case{"https://a.com/\n--flag", false},
          Case{" https://a.com", false}, Case{"httpsx://a.com", false}}) {
        EXPECT_EQ(OpenHyperlinks::IsAllowedLink(c.url), c.allowed) << c.url;
    }
}

namespace {

class OpenHyperlinksTest : public testing::Test {
protected:
    test::HeadlessGame game;
    std::vector<std::string> opened;
    Canvas& canvas = GameObject::Create("Canvas").AddComponent<Canvas>();
    RectTransform& rect = ui::UiKit::Box(canvas.GetTransform(), "Terms", {0.f, 0.f}, {400.f, 100.f});
    Text& text = rect.GetGameObject().AddComponent<Text>();

    void SetUp() override {
        // Answers true as if the page had opened, and copies the address because a string_view
        // does not own its characters.
        Device::SetUrlOpener([this](std::string_view url) {
            opened.emplace_back(url);
            return true;
        });
        rect.GetGameObject().AddComponent<OpenHyperlinks>(text);
        text.SetAlignment(TextAnchor::UpperLeft);
        text.SetFontSize(30.f);
    }
    // The opener captures the fixture and is set through a static call, so it is replaced before
    // the fixture is destroyed.
    void TearDown() override { Device::SetUrlOpener({}); }
    // Taps the text's first word and the empty space at the far right of its first line.
    void TapFirstWordAndTheEmptyEnd(const std::string& richText) {
        text.SetText(richText);
        // A frame passes before the tap, so the new text is in place when the pointer lands.
        game.Step();
        // The first tap lands 12 units right of and below this corner, on the first word. The
        // second, at 390 of the box's 400 units, is still inside the box but beyond the short
        // text.
        const glm::vec2 topLeft(rect.WorldCorners()[1]);
        // Input positions count from the top-left corner, UI space from the bottom-left one.
        game.Tap(EventSystem::ToInputPosition(topLeft + glm::vec2(12.f, -12.f)));
        game.Step(2);
        game.Tap(EventSystem::ToInputPosition(topLeft + glm::vec2(390.f, -12.f)));
        game.Step(2);
    }
};

} // namespace

TEST_F(OpenHyperlinksTest, ATapOnALinkOpensItAndATapBesideItOpensNothing) {
    TapFirstWordAndTheEmptyEnd("<link=\"https://example.com/terms\">Terms</link> apply");
    // A single entry settles both halves: the tap on the word opened the link, and the tap beside
    // it added nothing.
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.com/terms"});
}

TEST_F(OpenHyperlinksTest, ALinkOfAnotherSchemeIsNotOpened) {
    TapFirstWordAndTheEmptyEnd("<link=\"file:///data/prefs.json\">Terms</link> apply");
    EXPECT_TRUE(opened.empty());
}

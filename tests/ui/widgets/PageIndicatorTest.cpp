/*
 * Tests the row of page dots through its pool. The fixture registers a small dot template and
 * creates the pooler; tests then set a page count, choose a page and compare the dots' alphas,
 * scale and colour.
 */
#include "ui/widgets/PageIndicator.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/Image.h"
#include "support/HeadlessGame.h"
#include "toolkit/pooling/GenericPooler.h"
#include "ui/widgets/PageDot.h"

#include <gtest/gtest.h>

#include <vector>

using namespace stopgo;
using namespace stopgo::platform;
using ui::PageIndicator;

namespace {

class PageIndicatorTest : public testing::Test {
protected:
    test::HeadlessGame game;
    GameObject& dots = GameObject::Create("Dots");
    // Built before the constructor body registers this template id, which works because dots are
    // first asked for in the tests.
    PageIndicator& indicator = dots.AddComponent<PageIndicator>("Test/PageDot", dots.GetTransform());

    PageIndicatorTest() {
        GameObject::Create("Poolers").AddComponent<toolkit::GenericPooler>();
        Templates::Register("Test/PageDot", [](GameObject& root) {
            auto& image = root.AddComponent<Image>();
            // Three different channel values, so a dot that lost or swapped its colour would show
            // up in the comparison.
            image.SetColor({0.2f, 0.4f, 0.6f, 1.f});
            root.AddComponent<ui::PageDot>(image);
        });
    }
    std::vector<float> Alphas() const {
        std::vector<float> alphas;
        for (int i = 0; i < indicator.DotCount(); ++i) {
            alphas.push_back(indicator.Dot(i)->DotAlpha());
        }
        return alphas;
    }
};

} // namespace

TEST_F(PageIndicatorTest, TheCurrentPagesDotIsOpaqueAndAnIndexOutsideLightsTheNearestEnd) {
    constexpr float o = 1.f;
    constexpr float f = PageIndicator::kIdleAlpha;
    struct Case {
        int dots;
        int index;
        std::vector<float> alphas;
    };
    // One indicator runs through all rows, so it also shrinks and grows between them. With five
    // dots, page 9 lights index 4 and page -3 lights index 0; a count of 0 or -2 leaves no dots.
    for (const Case& c : {Case{5, 2, {f, f, o, f, f}}, Case{5, 4, {f, f, f, f, o}},
                          Case{5, 9, {f, f, f, f, o}}, Case{5, -3, {o, f, f, f, f}}, Case{3, 1, {f, o, f}},
                          Case{1, 0, {o}}, Case{1, 7, {o}}, Case{0, 2, {}}, Case{-2, 0, {}}}) {
        indicator.SetPageCount(c.dots);
        indicator.UpdatePageDots(c.index);
        EXPECT_EQ(Alphas(), c.alphas) << c.dots << " dots, page " << c.index;
    }
}

TEST_F(PageIndicatorTest, ANewPageCountGivesTheOldDotsBackAndKeepsTheirColour) {
    indicator.SetPageCount(4);
    // Marks one dot so that the next SetPageCount, though given the same number, must return it at
    // its normal scale.
    indicator.Dot(3)->GetTransform().SetLocalScale(glm::vec3(2.f));
    indicator.SetPageCount(4);
    ASSERT_EQ(indicator.DotCount(), 4);
    EXPECT_EQ(dots.GetTransform().ChildCount(), 4u) << "the pool hands the same dots out again";
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(indicator.Dot(i)->GetTransform().LocalScale(), glm::vec3(1.f));
    }
    indicator.UpdatePageDots(1);
    const glm::vec4 color = indicator.Dot(0)->GetGameObject().GetComponent<Image>()->Color();
    // Dimming may change only the alpha; red, green and blue stay as the template set them.
    EXPECT_EQ(color, glm::vec4(0.2f, 0.4f, 0.6f, PageIndicator::kIdleAlpha));
    indicator.SetPageCount(1);
    // Counts active children rather than all of them, since dots given back to the pool may remain
    // under the parent, switched off.
    int active = 0;
    for (auto* child : dots.GetTransform().Children()) {
        active += child->GetGameObject().ActiveSelf() ? 1 : 0;
    }
    EXPECT_EQ(active, 1);
}

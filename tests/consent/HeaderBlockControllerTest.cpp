/*
 * Builds a small header hierarchy for each table row, passes its parts to the controller and
 * checks which objects are active after Setup and which sprite names the images carry. The first
 * logo decides whether the header shows at all; the second one then chooses between the big and
 * the small layout. Each row gets fresh objects, so no active flag from an earlier row can reach a
 * later one.
 */
#include "consent/HeaderBlockController.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

namespace stopgo::test {
namespace {

TEST(HeaderBlockControllerTest, TheLogosPickTheLayout) {
    struct Case {
        const char* name;
        const char* logo;
        const char* top;
        bool header, big, small;
    };
    const Case cases[] = {
        {"no logo", "", "", false, false, false},
        {"no logo but a second one", "", "Circle", false, false, false},
        {"big logo", "Icon/Lock", "", true, true, false},
        {"small logo", "Icon/Lock", "Circle", true, false, true},
    };
    HeadlessGame game;
    for (const Case& c : cases) {
        auto& header = platform::GameObject::Create("Header");
        auto& big = platform::GameObject::Create("Big", &header.GetTransform());
        auto& small = platform::GameObject::Create("Small", &header.GetTransform());
        auto& extra = platform::GameObject::Create("Extra", &header.GetTransform());
        auto& top = platform::GameObject::Create("Top", &header.GetTransform());
        auto& bigImage = big.AddComponent<platform::Image>();
        auto& smallImage = small.AddComponent<platform::Image>();
        auto& topImage = top.AddComponent<platform::Image>();
        auto& block = header.AddComponent<consent::HeaderBlockController>();
        // Three images come first, then five objects, with small ahead of big in both groups.
        // Neighbours of the same type can be swapped without a compile error, and only the
        // expectations below would notice.
        block.SetParts({&smallImage, &bigImage, &topImage, &header, &big, &small, &extra, &top});
        block.Setup(c.logo, c.top);
        EXPECT_EQ(header.ActiveSelf(), c.header) << c.name;
        EXPECT_EQ(big.ActiveSelf(), c.big) << c.name;
        EXPECT_EQ(small.ActiveSelf(), c.small) << c.name;
        // The extra and top objects belong to the small layout and follow its flag.
        EXPECT_EQ(extra.ActiveSelf(), c.small) << c.name;
        EXPECT_EQ(top.ActiveSelf(), c.small) << c.name;
        if (c.big) {
            EXPECT_EQ(bigImage.SpriteName(), c.logo);
        }
        if (c.small) {
            EXPECT_EQ(smallImage.SpriteName(), c.logo);
            EXPECT_EQ(topImage.SpriteName(), c.top);
        }
    }
}

} // namespace
} // namespace stopgo::test

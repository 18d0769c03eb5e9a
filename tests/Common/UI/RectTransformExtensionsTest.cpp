/*
 * Tests two sets of UI geometry helpers. The first moves a rectangle back inside its parent and
 * reports the shift it applied; the second builds explicit navigation from automatic neighbours
 * and rebuilds layout groups at once. Both need up-to-date rectangles, so the tests rebuild or
 * step before they measure, except where an immediate rebuild is itself the thing tested.
 */
#include "Common/UI/RectTransformExtensions.h"
#include "Engine/UI/RectTransform.h"
#include "Engine/UI/UiTest.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using namespace Common::RectTransformExtensions;

class RectTransformExtensionsTest : public GameTest {
protected:
    // A panel 100 by 100 round its pivot, holding one element 20 by 20 anchored at the panel's centre.
    Ref<RectTransform> Element(Vec2 position, Vec2 size = {20, 20}) {
        // Doubled braces are fmt's escape for literal JSON braces; the four single pairs take size
        // x, size y, position x and position y in that order.
        Ref<SceneObject> panel = Spawn(fmt::format(R"({{"name": "Panel", "components": {{"RectTransform":
            {{"sizeDelta": [100, 100]}}}}, "children": [{{"name": "Box", "components": {{"RectTransform":
            {{"sizeDelta": [{}, {}], "anchoredPosition": [{}, {}]}}}}}}]}})",
                                                   size.x, size.y, position.x, position.y));
        const Ref<RectTransform> box = panel->Find("Box")->GetComponent<RectTransform>();
        // The caller measures the box without a frame in between, so its rectangle is computed
        // here.
        RectTransform::RebuildNow(*box);
        return box;
    }
};

TEST_F(RectTransformExtensionsTest, RectanglesAreMovedBackInsideTheirParent) {
    struct Case {
        Vec2 position, size, shift;
    };
    // The panel spans -50 to 50 on both axes. A 20 wide box at x -50 spans -60 to -40 and moves 10
    // right; at 45 it spans 35 to 55 and moves 5 back. A 120 wide box cannot fit: at 0 it sticks
    // out 10 on each side and stays, while at 10 it spans -50 to 70 and moves 20 left, because
    // just its right side is out.
    const Case cases[] = {
        {{-50, 0}, {20, 20}, {10, 0}}, {{0, 0}, {20, 20}, {0, 0}},  {{45, 45}, {20, 20}, {-5, -5}},
        {{0, -48}, {20, 20}, {0, 8}},  {{0, 0}, {120, 20}, {0, 0}}, {{10, 0}, {120, 20}, {-20, 0}},
    };
    for (const Case& test : cases) {
        const Ref<RectTransform> box = Element(test.position, test.size);
        const Rect before = GetParentSpaceRectCenteredPivot(*box);
        // For the first case this is (-50, 0) minus (10, 10), so the minimum lies at (-60, -10).
        EXPECT_EQ(before.min, test.position - test.size / 2.0f);
        EXPECT_EQ(ConstrainToParent(*box), test.shift);
        EXPECT_EQ(box->anchoredPosition, test.position + test.shift);
    }
    // Without a parent there is nothing to constrain to, which is an error rather than a zero
    // shift.
    const Ref<RectTransform> orphan = Make<RectTransform>();
    EXPECT_THROW(ConstrainToParent(*orphan), MissingObjectError);
}

} // namespace
} // namespace Velmora

namespace Velmora {
namespace {

using namespace Common::LayoutUtils;

class LayoutUtilsTest : public UiTest {
protected:
    Ref<Button> AddButton(const std::string& name, Vec2 center) {
        // Both anchors sit at the canvas corner and the pivot is central, so the position is the
        // button's centre.
        Ref<RectTransform> rect = Element(name, {{0, 0}, {0, 0}, {0.5f, 0.5f}, {40, 40}, center});
        return rect->GetObject().AddComponent<Button>();
    }
};

TEST_F(LayoutUtilsTest, ExplicitNavigationTakesTheAutomaticNeighboursOfTheChosenAxes) {
    const Ref<Button> left = AddButton("Left", {100, 200}), middle = AddButton("Middle", {200, 200});
    const Ref<Button> right = AddButton("Right", {300, 200}), below = AddButton("Below", {200, 100});
    Step();
    // Starts from None to show that the helper switches the element to Automatic in order to find
    // neighbours, and leaves it that way.
    middle->navigation.mode = Navigation::Mode::None;
    const Navigation both = BuildExplicitDefaultNavigation(*middle);
    EXPECT_EQ(middle->navigation.mode, Navigation::Mode::Automatic);
    EXPECT_EQ(both.mode, Navigation::Mode::Explicit);
    EXPECT_EQ(both.selectOnLeft, left);
    EXPECT_EQ(both.selectOnRight, right);
    EXPECT_EQ(both.selectOnDown, below);
    // No button lies above the middle one, so this direction stays empty.
    EXPECT_FALSE(both.selectOnUp);
    // With the first flag false the left neighbour is dropped, although it exists, while the one
    // below is kept.
    const Navigation column = BuildExplicitDefaultNavigation(*middle, false, true, true);
    EXPECT_FALSE(column.selectOnLeft);
    EXPECT_EQ(column.selectOnDown, below);
}

TEST_F(LayoutUtilsTest, GroupsAreRebuiltAtOnceButNotUnderInactiveObjects) {
    const Ref<RectTransform> column = Element("Column", {{0, 0}, {0, 0}, {0, 1}, {100, 200}, {0, 360}});
    column->GetObject().AddComponent<VerticalLayoutGroup>();
    const Ref<RectTransform> item = Element("Item", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {40, 40}, {0, 0}}, column);
    const Ref<RectTransform> hidden = Element("Hidden", {{0, 0}, {0, 0}, {0, 1}, {100, 200}, {200, 360}});
    hidden->GetObject().AddComponent<VerticalLayoutGroup>();
    const Ref<RectTransform> hiddenItem = Element("Item", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {40, 40}, {0, 0}}, hidden);
    // Both items start with their anchors at (0, 0), and a group that lays out its child moves
    // them to the top left. The anchor thus tells which group was rebuilt.
    hidden->GetObject().SetActive(false);
    RefreshLayoutGroupsImmediateAndRecursive(*canvasObject);
    EXPECT_EQ(item->anchorMin, Vec2(0, 1)); // placed by the group without waiting for the layout phase
    EXPECT_EQ(hiddenItem->anchorMin, Vec2(0, 0));
}

} // namespace
} // namespace Velmora

/*
 * Places a tall content in a short view and checks where items end up when they are centred, at
 * once or over frames. The fixture builds the rectangles and the scroll rect, and each test adds
 * the component it needs. Normalized positions run from 1 at the top to 0 at the bottom, and world
 * rectangles confirm what the user would see. Two tests set the time scale to 0 to show that the
 * motion goes on during a pause.
 */
#include "Engine/UI/UiTest.h"

#include "Common/UI/ScrollCenterer.h"
#include "Common/UI/Widgets/ScrollingIcon.h"
#include "Common/UI/Widgets/UiHelpers.h"
#include "Engine/Core/Time.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/ScrollRect.h"

namespace Velmora {

using namespace Common;

namespace {

/// A 200x100 view with a 200x500 content that scrolls vertically, and an entry 300 down in it.
class ScrollingTest : public UiTest {
protected:
    // The content can move by 500 - 100 = 400. The entry spans 300 to 320, so its centre is 310
    // down, and bringing that to the view's centre at 50 takes an offset of 260, a normalized y of
    // 1 - 260 / 400 = 0.35.
    void SetUp() override {
        view = Element("View", {.size = {200, 100}});
        content =
            Element("Content", {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 500}}, view);
        entry = Element(
            "Entry",
            {.anchorMin = {0, 1}, .anchorMax = {1, 1}, .pivot = {0.5f, 1}, .size = {0, 20}, .position = {0, -300}},
            content);
        scroll = view->GetObject().AddComponent<ScrollRect>();
        scroll->content = content;
        scroll->horizontal = false;
        Step();
    }

    Ref<RectTransform> view, content, entry;
    Ref<ScrollRect> scroll;
};

TEST_F(ScrollingTest, ACentererBringsAnItemToTheMiddleAtOnceOrOverFrames) {
    const Ref<ScrollCenterer> centerer = view->GetObject().AddComponent<ScrollCenterer>();
    centerer->mode = ScrollCenterer::ScrollMode::Smooth;
    centerer->CenterOnItem(*entry, true);
    EXPECT_NEAR(entry->WorldRect().Center().y, view->WorldRect().Center().y, 0.01f);

    // Back to the top, which puts the entry's centre 260 below the view's centre.
    scroll->SetNormalizedPosition({0, 1});
    Time::SetScale(0);
    centerer->CenterOnItem(*entry, false);
    Step();
    const float firstStep = entry->WorldRect().Center().y;
    EXPECT_LT(firstStep, view->WorldRect().Center().y - 1) << "on its way";
    // The bound is that starting distance, -300 + 40 = -260, so one step must have moved the entry
    // without finishing the way.
    EXPECT_GT(firstStep, view->WorldRect().Center().y - 300 + 40);
    Step(60);
    EXPECT_FALSE(centerer->IsScrolling());
    EXPECT_NEAR(entry->WorldRect().Center().y, view->WorldRect().Center().y, 0.01f) << "also while paused";
}

TEST_F(ScrollingTest, ACentredItemStaysAndOneAtTheFarEdgeClampsUnlessMovementIsFree) {
    const Ref<ScrollCenterer> centerer = view->GetObject().AddComponent<ScrollCenterer>();
    centerer->CenterOnItem(*entry, true);
    const Vec2 centred = scroll->NormalizedPosition();
    centerer->CenterOnItem(*entry, true);
    // Compared exactly, so centring an item that is already centred may not shift it by even a
    // rounding error.
    EXPECT_EQ(scroll->NormalizedPosition(), centred);

    // This item sits at the bottom edge of the content. Centring it takes an offset of about 450
    // where 400 is the end, so a clamped view stops at 0 and a free one goes to about 1 - 450 /
    // 400 = -0.125.
    const Ref<RectTransform> last =
        Element("Last", {.anchorMin = {0, 0}, .anchorMax = {1, 0}, .size = {0, 20}}, content);
    for (const auto movement : {ScrollRect::Movement::Clamped, ScrollRect::Movement::Unrestricted}) {
        scroll->movementType = movement;
        centerer->CenterOnItem(*last, true);
        const float y = scroll->NormalizedPosition().y;
        if (movement == ScrollRect::Movement::Clamped)
            EXPECT_FLOAT_EQ(y, 0) << "the bottom end of the content";
        else
            EXPECT_LT(y, -0.05f) << "past the end, to centre it";
    }
}

TEST_F(ScrollingTest, ContentThatExactlyFitsLeavesItsAxisAlone) {
    scroll->horizontal = true;
    const Ref<ScrollCenterer> centerer = view->GetObject().AddComponent<ScrollCenterer>();
    const float before = scroll->NormalizedPosition().x;
    centerer->CenterOnItem(*entry, true);
    // Content and view are both 200 wide, which leaves a scroll range of zero to divide by. NaN is
    // unequal to everything, so this comparison would catch it too.
    EXPECT_EQ(scroll->NormalizedPosition().x, before) << "as wide as the view: nowhere to go, and no NaN";
    EXPECT_NEAR(entry->WorldRect().Center().y, view->WorldRect().Center().y, 0.01f);
}

TEST_F(ScrollingTest, ASmoothScrollLandsExactlyOnItsTargetAndAnUnknownModeIsRefused) {
    const Ref<ScrollCenterer> centerer = view->GetObject().AddComponent<ScrollCenterer>();
    centerer->mode = ScrollCenterer::ScrollMode::Smooth;
    scroll->SetNormalizedPosition({0, 1});
    centerer->ScrollToPosition({0, 0.25f});
    Step(120);
    EXPECT_FALSE(centerer->IsScrolling());
    // The exact comparison requires the scroll to end by taking the target value itself; merely
    // getting closer each frame would not pass.
    EXPECT_EQ(scroll->NormalizedPosition().y, 0.25f);
    centerer->mode = static_cast<ScrollCenterer::ScrollMode>(7);
    // Setting the mode is accepted; the value 7 is refused when a scroll is asked for.
    EXPECT_THROW(centerer->ScrollToPosition({0, 0}), OutOfRangeError);
}

TEST_F(ScrollingTest, AHiddenScrollViewGoesBackToItsStart) {
    view->GetObject().AddComponent<ScrollRectResetOnDisable>();
    scroll->SetNormalizedPosition({0, 0});
    // Hiding and showing the view must bring it from the bottom, (0, 0), back to the top, (0, 1).
    view->GetObject().SetActive(false);
    view->GetObject().SetActive(true);
    Step();
    EXPECT_EQ(scroll->NormalizedPosition(), Vec2(0, 1));
}

TEST_F(ScrollingTest, ADriftingIconMovesRightWhileTheGameIsPaused) {
    const Ref<RectTransform> icon = Element("Icon", {.anchorMin = {0, 0}, .anchorMax = {0, 0}, .size = {8, 8}}, view);
    icon->GetObject().AddComponent<UiImage>();
    Time::SetScale(0);
    icon->GetObject().AddComponent<ScrollingIcon>();
    // Read before any step, so the icon must get its starting place as soon as the component is
    // added. The limit is 0.2 * 200 - 100 = -60.
    const float start = icon->anchoredPosition.x;
    EXPECT_LE(start, 0.2f * 200 - 100 + 0.01f) << "starts in the left fifth of its parent";
    Step(30);
    EXPECT_GT(icon->anchoredPosition.x, start + 10);
}

} // namespace
} // namespace Velmora

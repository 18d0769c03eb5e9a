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

    scroll->SetNormalizedPosition({0, 1});
    Time::SetScale(0);
    centerer->CenterOnItem(*entry, false);
    Step();
    const float firstStep = entry->WorldRect().Center().y;
    EXPECT_LT(firstStep, view->WorldRect().Center().y - 1) << "on its way";
    EXPECT_GT(firstStep, view->WorldRect().Center().y - 300 + 40);
    Step(60);
    EXPECT_FALSE(centerer->IsScrolling());
    EXPECT_NEAR(entry->WorldRect().Center().y, view->WorldRect().Center().y, 0.01f) << "also while paused";
}

TEST_F(ScrollingTest, AHiddenScrollViewGoesBackToItsStart) {
    view->GetObject().AddComponent<ScrollRectResetOnDisable>();
    scroll->SetNormalizedPosition({0, 0});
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
    const float start = icon->anchoredPosition.x;
    EXPECT_LE(start, 0.2f * 200 - 100 + 0.01f) << "starts in the left fifth of its parent";
    Step(30);
    EXPECT_GT(icon->anchoredPosition.x, start + 10);
}

} // namespace
} // namespace Velmora

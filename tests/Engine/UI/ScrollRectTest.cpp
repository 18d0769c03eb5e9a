/*
 * Checks how a ScrollRect ties its normalised position to where its content stands, first by
 * setting the position and then by dragging. Content 300 high in a view 100 high leaves a range of
 * 200, so the content's top edge stands at 300 - 200 * y. The steps share one scroll view, so a
 * later check depends on the position an earlier one left behind.
 */
#include "Engine/UI/ScrollRect.h"
#include "Engine/UI/Graphic.h"
#include "Engine/UI/Selectable.h"
#include "Engine/UI/UiTest.h"

namespace Velmora {
namespace {

using ScrollRectTest = UiTest;

TEST_F(ScrollRectTest, NormalisedPositionRunsFromTheBottomToTheTop) {
    // A view of 100x100 at the bottom left, over a column 300 high whose top starts at the view's top.
    const Ref<RectTransform> view = Element("View", {{0, 0}, {0, 0}, {0, 0}, {100, 100}, {}});
    const Ref<RectTransform> content = Element("Content", {{0, 1}, {1, 1}, {0, 1}, {0, 300}, {}}, view);
    auto scroll = view->GetObject().AddComponent<ScrollRect>();
    scroll->content = content;
    scroll->horizontal = false;
    std::vector<float> heard;
    scroll->onValueChanged.Subscribe(owner, [&](Vec2 position) { heard.push_back(position.y); });
    RectTransform::RebuildNow(*view);
    EXPECT_EQ(scroll->NormalizedPosition(), Vec2(0, 1)) << "y 1 is the top";

    scroll->SetVerticalNormalizedPosition(0);
    EXPECT_EQ(content->WorldRect().min.y, 0) << "the bottom of the content shows";
    scroll->SetVerticalNormalizedPosition(0.5f);
    EXPECT_EQ(content->WorldRect().max.y, 200);
    // Two entries for two calls: neither the rebuild nor reading the position raised the event.
    EXPECT_EQ(heard, (std::vector<float>{0, 0.5f}));

    scroll->SetNormalizedPosition({0.5f, 2});
    EXPECT_EQ(scroll->NormalizedPosition(), Vec2(0, 1)) << "clamped, and x stays without horizontal scrolling";

    // Dragging up by 50 over a button of the list shows what lies further down, and the button is not clicked.
    const Ref<RectTransform> entry = Element("Entry", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 30}, {}}, content);
    entry->GetObject().AddComponent<UiImage>();
    int clicks = 0;
    entry->GetObject().AddComponent<Button>()->onClick.Subscribe(owner, [&] { ++clicks; });
    RectTransform::RebuildNow(*view);
    const Vec2 onEntry{50, entry->WorldRect().Center().y};
    UI::PointerDown(0, onEntry);
    UI::PointerMove(0, onEntry + Vec2{0, 2});
    EXPECT_EQ(content->WorldRect().max.y, 100) << "not yet a drag";
    UI::PointerMove(0, onEntry + Vec2{0, 50});
    UI::PointerUp(0, onEntry + Vec2{0, 50});
    // The content follows the whole 50 from the press, including the 2 that did not yet count as a
    // drag: 100 + 50 = 150. The position is then 1 - 50 / 200 = 0.75.
    EXPECT_EQ(content->WorldRect().max.y, 150);
    EXPECT_EQ(clicks, 0);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.75f);

    scroll->movementType = ScrollRect::Movement::Unrestricted;
    // Without a clamp the same sum simply runs on: 300 - 200 * 1.5 = 0.
    scroll->SetVerticalNormalizedPosition(1.5f);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.5f);
    EXPECT_EQ(content->WorldRect().max.y, 0) << "half a range past the top";
}

} // namespace
} // namespace Velmora

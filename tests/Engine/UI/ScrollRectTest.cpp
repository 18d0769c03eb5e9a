#include "Engine/UI/Graphic.h"
#include "Engine/UI/ScrollRect.h"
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
    EXPECT_EQ(heard, (std::vector<float>{0, 0.5f}));

    scroll->SetNormalizedPosition({0.5f, 2});
    EXPECT_EQ(scroll->NormalizedPosition(), Vec2(0, 1)) << "clamped, and x stays without horizontal scrolling";

    // Dragging up by 50 shows what lies further down. Pointers need a graphic to land on, even a clear one.
    view->GetObject().AddComponent<UiImage>()->color = Color::Clear();
    UI::PointerDown(0, {50, 50});
    UI::PointerMove(0, {50, 100});
    UI::PointerUp(0, {50, 100});
    EXPECT_EQ(content->WorldRect().max.y, 150);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 0.75f);
}

} // namespace
} // namespace Velmora

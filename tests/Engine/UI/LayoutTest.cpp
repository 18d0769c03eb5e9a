/*
 * Places UI elements on a canvas and checks the rectangles that come out, first from anchors alone
 * and then under layout groups, grids and size fitters. Rectangles are in pixels from the bottom
 * left, with y going up, on a screen of 640 x 360. Changes mark a tree for the next layout;
 * setters do this themselves, while tests that assign a group's or fitter's fields after a layout
 * call MarkDirty. The last tests read the layout system's work counters to show that unchanged
 * trees are left alone.
 */
#include "Engine/Content/TypeInfo.h"
#include "Engine/Text/Text.h"
#include "Engine/UI/LayoutSystem.h"
#include "Engine/UI/UiTest.h"

namespace Velmora {
namespace {

using LayoutTest = UiTest;

TEST_F(LayoutTest, AnchorsPivotsAndSizesPlaceElementsInScreenPixels) {
    struct Case {
        const char* name;
        Placement placement;
        Rect expected;
    };
    // A placement lists the lower and upper anchor, the pivot, the size delta and the anchored
    // position. For the first row the anchor is (320, 180), the offset moves the pivot to (330,
    // 180), and half of 50 x 20 to either side gives 305 to 355 and 170 to 190. Where the anchors
    // are apart, the size is added to the span between them: 640 - 20 = 620.
    const Case cases[] = {
        {"centred", {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {50, 20}, {10, 0}}, {{305, 170}, {355, 190}}},
        {"stretched with a margin", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {-20, -20}, {}}, {{10, 10}, {630, 350}}},
        {"top left", {{0, 1}, {0, 1}, {0, 1}, {30, 10}, {5, -5}}, {{5, 345}, {35, 355}}},
        {"bottom strip", {{0, 0}, {1, 0}, {0.5f, 0}, {0, 40}, {0, 8}}, {{0, 8}, {640, 48}}},
        {"pivot at the right", {{1, 0.5f}, {1, 0.5f}, {1, 0.5f}, {100, 10}, {}}, {{540, 175}, {640, 185}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ScreenRect(Element(c.name, c.placement)), c.expected) << c.name;
}

TEST_F(LayoutTest, ChildrenFollowTheirParentAndTheCanvasScale) {
    const Ref<RectTransform> panel = Element("Panel", {{0, 0}, {0, 0}, {0, 0}, {200, 100}, {20, 30}});
    const Ref<RectTransform> child = Element("Child", {{0.5f, 1}, {0.5f, 1}, {0.5f, 1}, {40, 10}, {0, -5}}, panel);
    // The panel covers 20 to 220 by 30 to 130, so its top middle is (120, 130). Five down is the
    // child's pivot, from which it hangs 10 pixels and reaches 20 to both sides.
    EXPECT_EQ(ScreenRect(child), (Rect{{100, 115}, {140, 125}}));
    EXPECT_EQ(child->GetObject().Position2D(), Vec2(120, 125)) << "an element's position is its pivot";

    canvas->SetScale(2);
    // At scale 2 the same screen holds half as many canvas units each way.
    EXPECT_EQ(canvas->Size(), Vec2(320, 180));
    EXPECT_EQ(ScreenRect(child), (Rect{{200, 230}, {280, 250}})) << "all of it twice as large";
}

TEST_F(LayoutTest, LayoutIsRecomputedInTheFrameAfterAChange) {
    const Ref<RectTransform> box = Element("Box", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {}});
    Step();
    box->SetSizeDelta({30, 10});
    box->SetAnchoredPosition({5, 5});
    // Size tells what the last layout computed, so a setter's effect can't be read before the next
    // frame.
    EXPECT_EQ(box->Size(), Vec2(10, 10)) << "not yet";
    Step();
    EXPECT_EQ(box->WorldRect(), (Rect{{5, 5}, {35, 15}}));

    // As an animation or a wired event writes a field.
    const BoundField size = FindField(*box, "sizeDelta");
    *static_cast<Vec2*>(size.Address()) = {50, 10};
    // The write through the address goes round the setter, so without this call the layout
    // wouldn't learn of the change.
    size.NotifyChanged();
    Step();
    EXPECT_EQ(box->Size(), Vec2(50, 10));
}

TEST_F(LayoutTest, MovingTheObjectMovesItsAnchoredPositionAlong) {
    const Ref<RectTransform> box = Element("Box", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {20, 20}});
    const Ref<RectTransform> other = Element("Other");
    Step();
    box->GetObject().SetPosition(Vec2(100, 50));
    EXPECT_EQ(box->WorldRect().min, Vec2(100, 50)) << "at once";
    // Changing the other element makes the canvas lay out again without touching the box. Were the
    // move not taken over into the anchored position, this layout would put the box back at (20,
    // 20).
    other->SetSizeDelta({5, 5});
    Step();
    EXPECT_EQ(box->WorldRect().min, Vec2(100, 50)) << "layout keeps it where it was moved";
    EXPECT_EQ(box->anchoredPosition, Vec2(100, 50));
    box->SetAnchoredPosition({0, 0});
    Step();
    EXPECT_EQ(box->WorldRect().min, Vec2(0, 0));
}

TEST_F(LayoutTest, AVerticalGroupStacksItsChildrenAndSkipsThoseOutOfLayout) {
    const Ref<RectTransform> list = Element("List", {{0, 1}, {0, 1}, {0, 1}, {100, 200}, {}});
    auto& group = *list->GetObject().AddComponent<VerticalLayoutGroup>();
    group.padding = {4, 6, 10, 0};
    group.spacing = 2;
    group.childControlHeight = true;
    group.childControlWidth = true;
    group.childForceExpandHeight = false;
    std::vector<Ref<RectTransform>> rows;
    for (int i = 0; i < 4; ++i) {
        rows.push_back(Element("Row", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {1, 1}, {}}, list));
        auto element = rows.back()->GetObject().AddComponent<LayoutElement>();
        // The rows ask for heights of 20, 30, 40 and 50.
        element->preferredHeight = 20.0f + 10 * i;
    }
    rows[1]->GetObject().SetActive(false);
    rows[2]->GetObject().GetComponent<LayoutElement>()->ignoreLayout = true;
    rows[2]->SetAnchoredPosition({7, -7});
    const float top = 360;
    // The padding is left, right, top, bottom. Width runs from 4 to 100 - 6 = 94, and the first
    // row starts 10 below the top. The last row follows after 20 of height and 2 of spacing, from
    // 32 to 82 below the top.
    EXPECT_EQ(ScreenRect(rows[0]), (Rect{{4, top - 30}, {94, top - 10}}));
    EXPECT_EQ(ScreenRect(rows[3]), (Rect{{4, top - 82}, {94, top - 32}})) << "right after row 0: 1 is off, 2 ignored";
    // The list's lower left corner is (0, 160); the offset (7, -7) puts the pivot at (7, 153), in
    // the middle of a 1 x 1 element.
    EXPECT_EQ(ScreenRect(rows[2]), (Rect{{6.5f, 152.5f}, {7.5f, 153.5f}})) << "where its own anchors put it";

    const LayoutSizes sizes = LayoutSizesOf(*list, Axis::Vertical);
    // Top padding, the first row, one spacing and the last row make 82. Skipped children add
    // neither their height nor a spacing.
    EXPECT_EQ(sizes.preferred, 10 + 20 + 2 + 50.0f);
}

TEST_F(LayoutTest, AHorizontalGroupSharesRoomByFlexibilityAndAlignsWhatIsLeft) {
    const Ref<RectTransform> bar = Element("Bar", {{0, 0}, {0, 0}, {0, 0}, {100, 20}, {}});
    auto& group = *bar->GetObject().AddComponent<HorizontalLayoutGroup>();
    group.childControlWidth = true;
    group.childForceExpandWidth = false;
    const Ref<RectTransform> fixed = Element("Fixed", {}, bar);
    fixed->GetObject().AddComponent<LayoutElement>()->preferredWidth = 30;
    const Ref<RectTransform> stretchy = Element("Stretchy", {}, bar);
    auto grow = stretchy->GetObject().AddComponent<LayoutElement>();
    grow->preferredWidth = 10;
    grow->flexibleWidth = 1;
    EXPECT_EQ(ScreenRect(fixed).min.x, 0);
    EXPECT_EQ(ScreenRect(stretchy).min.x, 30);
    // The preferred widths take 30 + 10 of 100, and the child with flexibility 1 gets the rest on
    // top of its 10.
    EXPECT_EQ(ScreenRect(stretchy).max.x, 100) << "the flexible child takes the 60 left over";
    EXPECT_EQ(ScreenRect(stretchy).max.y, 20) << "its own height, from the top";

    // A negative value counts as not set, so no child is flexible and 60 pixels stay free. The
    // middle right alignment moves them to the left of the pair.
    grow->flexibleWidth = -1;
    group.childAlignment = TextAnchor::MiddleRight;
    // The fields were assigned directly, so the layout has to be told.
    bar->MarkDirty();
    EXPECT_EQ(ScreenRect(fixed).min.x, 60) << "without flexible children the pair sits at the right";
    EXPECT_EQ(ScreenRect(stretchy).max.x, 100);
}

TEST_F(LayoutTest, AGroupThatLeavesSizesAloneUsesTheSizeOfAChildSpawnedSinceTheLastLayout) {
    const Ref<RectTransform> row = Element("Row", {{0, 0}, {0, 0}, {0, 0}, {200, 20}, {}});
    auto& group = *row->GetObject().AddComponent<HorizontalLayoutGroup>();
    group.childControlWidth = false;
    group.childControlHeight = false;
    group.childForceExpandWidth = false;
    group.spacing = 2;
    Element("First", {{}, {}, {}, {16, 16}, {}}, row);
    // Lays out the first child, so that the second is the one element without a size from an
    // earlier layout.
    Step();
    const Ref<RectTransform> second = Element("Second", {{}, {}, {}, {16, 16}, {}}, row);
    // The first child's 16 plus 2 of spacing give the left edge at 18. The row is 20 high and
    // children sit at its top, hence 4 to 20.
    EXPECT_EQ(ScreenRect(second), (Rect{{18, 4}, {34, 20}})) << "not the 100 x 100 of an element never laid out";
}

TEST_F(LayoutTest, AGridFillsRowsFromItsCorner) {
    const Ref<RectTransform> grid = Element("Grid", {{0, 1}, {0, 1}, {0, 1}, {100, 100}, {}});
    auto& layout = *grid->GetObject().AddComponent<GridLayoutGroup>();
    layout.cellSize = {20, 10};
    layout.spacing = {2, 3};
    layout.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    layout.constraintCount = 2;
    std::vector<Ref<RectTransform>> cells;
    for (int i = 0; i < 5; ++i)
        cells.push_back(Element("Cell", {}, grid));
    // Cells repeat every 20 + 2 pixels across and every 10 + 3 down. The fifth cell opens the
    // third row, 26 below the top at 360, so it spans 324 to 334.
    EXPECT_EQ(ScreenRect(cells[0]), (Rect{{0, 350}, {20, 360}}));
    EXPECT_EQ(ScreenRect(cells[1]), (Rect{{22, 350}, {42, 360}}));
    EXPECT_EQ(ScreenRect(cells[4]), (Rect{{0, 324}, {20, 334}}));
    EXPECT_EQ(layout.CellCounts(5), Vec2Int(2, 3));
    // Three rows of 10 and two gaps of 3.
    EXPECT_EQ(LayoutSizesOf(*grid, Axis::Vertical).preferred, 36);

    layout.startCorner = GridLayoutGroup::Corner::UpperRight;
    grid->MarkDirty();
    // The block of two columns stays at the left, but filling now starts in its right column, at
    // 22.
    EXPECT_EQ(ScreenRect(cells[0]).min.x, 22);

    layout.constraint = GridLayoutGroup::Constraint::Flexible;
    // Four columns need 4 * 20 + 3 * 2 = 86 pixels and a fifth would need 108, so five cells make
    // two rows.
    EXPECT_EQ(layout.CellCounts(5), Vec2Int(4, 2)) << "as many 22-pixel columns as fit in 100";
    layout.startCorner = GridLayoutGroup::Corner::UpperLeft;
    layout.startAxis = Axis::Vertical;
    grid->MarkDirty();
    // Filling down, the second cell lies right under the first, 13 below the top.
    EXPECT_EQ(ScreenRect(cells[1]), (Rect{{0, 337}, {20, 347}})) << "down the first column first";
}

TEST_F(LayoutTest, AFitterSizesTextToItsLinesAtTheGivenWidth) {
    const Ref<RectTransform> label = Element("Label", {{0, 1}, {0, 1}, {0, 1}, {200, 0}, {}});
    auto text = label->GetObject().AddComponent<Text>();
    auto fitter = label->GetObject().AddComponent<ContentSizeFitter>();
    fitter->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    text->SetText("aaa");
    EXPECT_EQ(ScreenRect(label).Size(), Vec2(200, 10));
    // "aaa" is 15 wide and fits in 16, the whole text with 33 doesn't, so the height doubles.
    label->SetSizeDelta({16, 0});
    text->SetText("aaa aaa");
    EXPECT_EQ(ScreenRect(label).Size(), Vec2(16, 20)) << "two lines at 16 pixels";

    fitter->horizontalFit = ContentSizeFitter::Fit::PreferredSize;
    label->MarkDirty();
    // With the width fitted too, the 16 set earlier no longer counts and the text isn't wrapped.
    EXPECT_EQ(ScreenRect(label).Size(), Vec2(33, 10)) << "its own width, on one line";
}

TEST_F(LayoutTest, AGroupThatFitsItsContentGrowsWithChildTexts) {
    const Ref<RectTransform> box = Element("Box", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {}});
    auto& group = *box->GetObject().AddComponent<VerticalLayoutGroup>();
    group.padding = {2, 2, 2, 2};
    group.childControlWidth = group.childControlHeight = true;
    auto fitter = box->GetObject().AddComponent<ContentSizeFitter>();
    fitter->horizontalFit = fitter->verticalFit = ContentSizeFitter::Fit::PreferredSize;
    const Ref<RectTransform> line = Element("Line", {}, box);
    line->GetObject().AddComponent<Text>()->SetText("aaaa");
    EXPECT_EQ(ScreenRect(box).Size(), Vec2(24, 14));
    EXPECT_EQ(ScreenRect(line), (Rect{{2, 2}, {22, 12}}));
}

TEST_F(LayoutTest, OnlyATreeThatChangedIsLaidOutAgain) {
    const Ref<RectTransform> box = Element("Box", {{0, 0}, {0, 0}, {0, 0}, {10, 10}, {}});
    // A second canvas makes a second tree, so the counters can tell one tree rebuilt from both.
    const Ref<SceneObject> otherCanvas = SceneObject::Create("Other Canvas");
    otherCanvas->AddComponent<Canvas>();
    const Ref<RectTransform> label = Element("Label", {{0, 0}, {0, 0}, {0, 0}, {40, 10}, {}}, otherCanvas);
    const Ref<Text> text = label->GetObject().AddComponent<Text>();
    text->SetText("ready");
    // Lets the work caused by the setup pass before anything is counted.
    Step(2);
    // Asks again on each call, as the counters describe the latest layout.
    const auto work = [] { return LayoutSystem::Current().LastWork(); };
    EXPECT_EQ(work().treesRebuilt, 0) << "settled";

    box->SetSizeDelta({10, 10});
    box->SetAnchoredPosition({});
    text->SetText("ready");
    Step();
    EXPECT_EQ(work().treesRebuilt, 0) << "values set to what they were change nothing";
    EXPECT_EQ(work().positionsWritten, 0);

    box->SetSizeDelta({30, 10});
    Step();
    // One shows that the label's tree on the other canvas was left out.
    EXPECT_EQ(work().treesRebuilt, 1) << "the box's canvas alone";
    EXPECT_EQ(box->WorldRect(), (Rect{{0, 0}, {30, 10}}));
    Step();
    EXPECT_EQ(work().treesRebuilt, 0);

    label->GetObject().SetActive(false);
    Step();
    EXPECT_EQ(work().treesRebuilt, 1) << "a tree that lost an element";
}

TEST_F(LayoutTest, AnElementThatOnlyMovedHasItsOwnPositionWrittenAgain) {
    const Ref<RectTransform> panel = Element("Panel", {{0, 0}, {0, 0}, {0, 0}, {100, 50}, {10, 10}});
    const Ref<RectTransform> inside = Element("Inside", {{1, 1}, {1, 1}, {1, 1}, {20, 10}, {}}, panel);
    const Ref<RectTransform> row = Element("Row", {{0, 1}, {0, 1}, {0, 1}, {100, 20}, {}});
    row->GetObject().AddComponent<HorizontalLayoutGroup>()->childForceExpandWidth = false;
    const Ref<RectTransform> cell = Element("Cell", {{}, {}, {}, {16, 16}, {}}, row);
    Step(2);
    const Rect cellRect = cell->WorldRect();

    panel->SetAnchoredPosition({200, 100});
    Step();
    EXPECT_EQ(LayoutSystem::Current().LastWork().treesRebuilt, 0);
    // The inside element isn't written itself: it is a child of the panel's object and moves along
    // with it.
    EXPECT_EQ(LayoutSystem::Current().LastWork().positionsWritten, 1);
    EXPECT_EQ(panel->WorldRect(), (Rect{{200, 100}, {300, 150}}));
    EXPECT_EQ(inside->WorldRect(), (Rect{{280, 140}, {300, 150}})) << "what it holds goes with it";

    panel->GetObject().SetPosition(Vec2(50, 50));
    panel->SetAnchoredPosition(panel->anchoredPosition + Vec2(5, 0));
    Step();
    // The 50 comes from moving the object and the 5 from the anchored position; neither change is
    // lost though both fall in one frame.
    EXPECT_EQ(panel->WorldRect().min, Vec2(55, 50)) << "a move made by others is taken in first";

    // The group decides where its cell goes, so this can't be handled as a plain move: the tree is
    // laid out again and the cell ends up where it was.
    cell->SetAnchoredPosition({70, -70});
    Step();
    EXPECT_EQ(LayoutSystem::Current().LastWork().treesRebuilt, 1) << "a group places its children itself";
    EXPECT_EQ(cell->WorldRect(), cellRect);
}

} // namespace
} // namespace Velmora

/*
 * Checks how a grid turns world positions into cells and back, how its pattern and bounds fall,
 * and that editor snapping leaves a running game alone. Each test makes its own grid with default
 * settings, so the expected numbers rest on a cell of 0.5 world units.
 */
#include "RilletTools/Grid/WorldGrid.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using RilletTools::EditorSnapToGrid;
using RilletTools::WorldGrid;
using Snap = WorldGrid::SnapMode;
using Pattern = WorldGrid::Pattern;

using WorldGridTest = GameTest;

TEST_F(WorldGridTest, WorldPositionsSnapToCells) {
    auto grid = Make<WorldGrid>();
    struct Case {
        Vec3 world;
        Snap mode;
        Vec2 cell;
    };
    // 0.3 and -0.2 divide to 0.6 and -0.4 before the mode applies. Round sends halves to the even
    // cell: 1.25 gives 2.5 and then 2, while 1.75 gives 3.5 and then 4.
    const Case cases[] = {
        {{0.3f, -0.2f, 0}, Snap::None, {0.6f, -0.4f}}, {{0.3f, -0.2f, 0}, Snap::Floor, {0, -1}},
        {{0.3f, -0.2f, 0}, Snap::Tile, {0, -1}},       {{0.3f, -0.2f, 0}, Snap::Ceil, {1, 0}},
        {{0.3f, -0.2f, 0}, Snap::Round, {1, 0}},       {{1.25f, 1.75f, 0}, Snap::Round, {2, 4}},
        {{-1.25f, 0, 0}, Snap::Round, {-2, 0}},
    };
    for (const Case& test : cases) {
        const Vec2 cell = grid->WorldToGrid(test.world, test.mode);
        EXPECT_FLOAT_EQ(cell.x, test.cell.x);
        EXPECT_FLOAT_EQ(cell.y, test.cell.y);
    }
    // This is the middle of cell (0, -1): (0 + 0.5) * 0.5 = 0.25 and (-1 + 0.5) * 0.5 = -0.25.
    EXPECT_EQ(grid->SnapToWorld({0.3f, -0.2f, 0}), Vec3(0.25f, -0.25f, 0));
    EXPECT_THROW(grid->WorldToGrid({}, static_cast<Snap>(5)), NotImplementedError);
    EXPECT_THROW(grid->GridToWorld({}, static_cast<WorldGrid::PlaceMode>(2)), NotImplementedError);
}

TEST_F(WorldGridTest, AMovedGridCountsFromItsOrigin) {
    auto grid = Make<WorldGrid>();
    grid->GetObject().SetPosition(Vec3(1, 1, 2));
    // (2 - 1) / 0.5 = 2 cells from the origin. On the way back, z comes from the grid object.
    EXPECT_EQ(grid->WorldToGrid({2, 1, 0}), Vec2(2, 0));
    EXPECT_EQ(grid->GridToWorld({2, 0}), Vec3(2, 1, 2));
}

TEST_F(WorldGridTest, PatternAndBounds) {
    auto grid = Make<WorldGrid>();
    EXPECT_EQ(grid->GridPattern({0, 0}), Pattern::Light);
    EXPECT_EQ(grid->GridPattern({1, 0}), Pattern::Dark);
    EXPECT_EQ(grid->GridPattern({-1, 0}), Pattern::Dark);
    // Flooring would give (-1, 0), which is Dark, so a fractional cell is not floored here.
    EXPECT_EQ(grid->GridPattern({-0.5f, 0.5f}), Pattern::Light);
    EXPECT_FALSE(grid->IsInGrid({-8, 0}));
    EXPECT_TRUE(grid->IsInGrid({-7.9f, 0}));
    EXPECT_FALSE(grid->IsInGrid({0, 15}));
}

TEST_F(WorldGridTest, SnappingNeverActsInPlay) {
    auto grid = Make<WorldGrid>();
    auto snapper = Make<EditorSnapToGrid>();
    snapper->grid = grid;
    // Snapping would move 0.3 to 0.25, so an unchanged position shows that it did not act.
    snapper->GetObject().SetPosition(Vec3(0.3f, 0.3f, 0));
    Step(2);
    EXPECT_FALSE(snapper->IsEnabled());
    EXPECT_EQ(snapper->Position(), Vec3(0.3f, 0.3f, 0));
}

} // namespace
} // namespace Velmora

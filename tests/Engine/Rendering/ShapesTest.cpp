/*
 * Draws filled shapes, curved edges and lines and reads single pixels back, after checking on its
 * own the triangulation of plain polygons. Shapes and lines are changed in place between drawings,
 * so a second Draw also shows that the new values are taken up. The letter k stands for the
 * background.
 */
#include "Engine/Rendering/DrawingTest.h"
#include "Engine/Rendering/LineRenderer.h"
#include "Engine/Rendering/SpriteShapeRenderer.h"

namespace Velmora {
namespace {

using ShapesTest = DrawingTest;

// Adds up the triangles without regard to their winding. Taking each area as positive means that
// overlapping triangles, or ones reaching outside, push the sum past the polygon's own area
// instead of cancelling out.
float AreaOf(const std::vector<Vec2>& polygon, const std::vector<std::uint32_t>& triangles) {
    float area = 0;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const Vec2 a = polygon[triangles[i]], b = polygon[triangles[i + 1]], c = polygon[triangles[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) / 2;
    }
    return area;
}

TEST(TriangulateTest, CoversConvexAndConcavePolygonsInEitherWinding) {
    struct Case {
        const char* name;
        std::vector<Vec2> polygon;
        float area;
    };
    // A foot of 4 by 1 and a stem of 1 by 2 above it make the area of 6.
    const std::vector<Vec2> ell = {{0, 0}, {4, 0}, {4, 1}, {1, 1}, {1, 3}, {0, 3}};
    const Case cases[] = {
        {"square", {{0, 0}, {2, 0}, {2, 2}, {0, 2}}, 4},
        {"concave L", ell, 6},
        {"clockwise L", {ell.rbegin(), ell.rend()}, 6},
        {"too few points", {{0, 0}, {1, 1}}, 0},
    };
    for (const Case& c : cases) {
        std::vector<std::uint32_t> triangles;
        Triangulate(c.polygon, triangles);
        EXPECT_FLOAT_EQ(AreaOf(c.polygon, triangles), c.area) << c.name;
        // A polygon of n points splits into n - 2 triangles, so the six points of the L give four
        // triangles and 12 indices.
        EXPECT_EQ(triangles.size(), c.polygon.size() < 3 ? 0 : (c.polygon.size() - 2) * 3) << c.name;
    }
}

TEST_F(ShapesTest, AClosedShapeFillsItsInsideWithARepeatedTextureAndDrawsItsEdge) {
    Ref<SpriteShapeRenderer> shape = Make<SpriteShapeRenderer>();
    // An L whose inner corner must stay empty.
    for (Vec2 corner : {Vec2(0, 0), Vec2(8, 0), Vec2(8, 2), Vec2(2, 2), Vec2(2, 6), Vec2(0, 6)})
        shape->points.push_back({corner});
    // At one pixel a unit the picture repeats every 2 units. The point (7.5, 1.5) therefore reads
    // the same texel as (1.5, 1.5), the green one at the upper right.
    shape->fillTexture = &MakeTexture({"rg", "gr"});
    shape->fillPixelsPerUnit = 1;
    Image image = Draw();
    EXPECT_EQ(At(image, {0.5f, 0.5f}), ColorOf('g'));
    EXPECT_EQ(At(image, {1.5f, 0.5f}), ColorOf('r')) << "the fill repeats, anchored to the world";
    EXPECT_EQ(At(image, {7.5f, 1.5f}), ColorOf('g'));
    EXPECT_EQ(At(image, {1.5f, 5.5f}), ColorOf('g'));
    EXPECT_EQ(At(image, {5, 4}), ColorOf('k'));

    shape->edgeSprites = {&SolidSprite('b', 16)};
    // A quarter unit lies on either side of the outline, which covers 0.1 above and below it but
    // not a point half a unit inside.
    shape->edgeWidth = 0.5f;
    image = Draw();
    EXPECT_EQ(At(image, {4, 0.1f}), ColorOf('b'));
    EXPECT_EQ(At(image, {4, -0.1f}), ColorOf('b')) << "the edge straddles the outline";
    EXPECT_EQ(At(image, {4.5f, 1.5f}), ColorOf('r')) << "the fill goes on inside the edge";
}

TEST_F(ShapesTest, CurvedStretchesFollowTheirTangentsAndEachPointPicksItsEdgeSprite) {
    Ref<SpriteShapeRenderer> shape = Make<SpriteShapeRenderer>();
    shape->closed = false;
    shape->detail = 16;
    shape->points = {{{-4, 0}, {}, {0, 4}}, {{4, 0}, {0, 4}, {}, 1, 1}};
    shape->edgeSprites = {&SolidSprite('r', 16), &SolidSprite('b', 16)};
    const auto& outline = shape->Outline();
    // Sixteen steps along one stretch give 17 points, and number 8 is the middle of the curve.
    ASSERT_EQ(outline.size(), 17u);
    EXPECT_NEAR(outline[8].position.y, 3, 1e-4f) << "a cubic with both handles 4 up peaks at three quarters of that";
    EXPECT_EQ(outline.back().sprite, 1);
    EXPECT_EQ(At(Draw(), {0, 3}), ColorOf('r')) << "the stretch from the first point uses its sprite";

    // Falling to the right, the curve's second half points between -90 and 0 degrees.
    shape->angleRanges = {{270, 360, {&SolidSprite('g', 16), &SolidSprite('b', 16)}}};
    shape->points[0].spriteIndex = 1;
    Image image = Draw();
    EXPECT_EQ(At(image, {-3.9f, 1}), ColorOf('b')) << "rising: no range takes it, so the edge sprites do";
    EXPECT_EQ(At(image, {3.9f, 1}), ColorOf('b')) << "falling: sprite 1 of the range";
    EXPECT_EQ(shape->SpriteCount(), 2);

    // Both lists hold two sprites, so 2 is past the end in the range and in the edge sprites
    // alike.
    shape->points[0].spriteIndex = 2;
    image = Draw();
    EXPECT_EQ(At(image, {-3.9f, 1}), ColorOf('k')) << "a sprite number past the last hides the stretch";
    EXPECT_EQ(At(image, {3.9f, 1}), ColorOf('k'));
}

TEST_F(ShapesTest, ALineRunsThroughItsPointsWithItsWidthAndGradient) {
    Ref<LineRenderer> line = Make<LineRenderer>();
    line->positions = {{-5, 0, 0}, {5, 0, 0}, {5, 5, 0}};
    line->width = AnimationCurve::Constant(0.5f);
    line->gradient.keys = {{0, Color{1, 0, 0, 1}}, {1, Color{0, 0, 1, 1}}};
    const Image image = Draw();
    const Pixel start = At(image, {-4.9f, 0.1f});
    EXPECT_GT(start[0], 240);
    EXPECT_GT(At(image, {4.9f, 4.9f})[2], 240);
    EXPECT_GT(At(image, {5.1f, 2.5f})[2], 0) << "the corner turns up";
    EXPECT_EQ(At(image, {0, 0.4f}), ColorOf('k')) << "half the width on either side";
    // Three positions take the numbers 0 to 2. Setting number 3 must throw and not lengthen the
    // line.
    EXPECT_THROW(line->SetPosition(3, {}), OutOfRangeError);
}

} // namespace
} // namespace Velmora

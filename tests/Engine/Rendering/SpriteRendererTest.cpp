/*
 * Puts sprites into a scene, draws them and compares pixels, and where pixels cannot tell how a
 * picture was made, looks at the mesh that BuildMesh returns. The tests cover sorting, flipping,
 * slicing, tiling, trimming of clear margins, atlas pages and material values. Several draw the
 * same picture in two ways, a plain one and a shortened one, and demand equal results. Sprites
 * stay in the scene from one Draw to the next, so tests that loop over cases reload the scene or
 * destroy what they made.
 */
#include "Engine/Rendering/DrawingTest.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/SortingGroup.h"

namespace Velmora {
namespace {

using SpriteRendererTest = DrawingTest;

struct SortCase {
    const char* name;
    std::string redLayer, blueLayer;
    int redOrder, blueOrder;
    Vec3 redPosition, bluePosition;
    // The letter of the colour that must be on top at the point both sprites cover.
    char expected;
};

TEST_F(SpriteRendererTest, DrawsTheLaterSortedOfTwoOverlappingSprites) {
    const SortCase cases[] = {
        {"enable order breaks ties", "Default", "Default", 0, 0, {}, {}, 'b'},
        {"higher order in layer", "Default", "Default", 1, 0, {}, {}, 'r'},
        {"sorting layer beats order", "Foreground", "Default", 0, 5, {}, {}, 'r'},
        {"unknown layer counts as Default", "Nowhere", "Default", 0, 1, {}, {}, 'b'},
        {"lower y is nearer", "Default", "Default", 0, 0, {0, -0.5f, 0}, {0, 0, 0}, 'r'},
        {"higher z is farther", "Default", "Default", 0, 0, {0, 0, 0}, {0, 0, 0.5f}, 'r'},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Loading again clears away the sprites of the case before, which would otherwise lie over
        // or under the new ones.
        LoadScene(R"([{ "name": "Main Camera", "tag": "MainCamera", "components": { "Camera": {} } }])");
        // Red is made first, so blue wins when all else is equal. Rows that expect red therefore
        // prove that their rule outranks the order of enabling.
        Ref<SpriteRenderer> red = Put(SolidSprite('r', 32), c.redPosition);
        Ref<SpriteRenderer> blue = Put(SolidSprite('b', 32), c.bluePosition);
        red->sortingLayer = c.redLayer;
        red->orderInLayer = c.redOrder;
        blue->sortingLayer = c.blueLayer;
        blue->orderInLayer = c.blueOrder;
        EXPECT_EQ(At(Draw(), {0.5f, 0.5f}), ColorOf(c.expected));
    }
}

TEST_F(SpriteRendererTest, SortingGroupDrawsItsRenderersTogetherInItsOwnPlace) {
    // The group sits behind the green sprite, though its own red child asks for a far higher order.
    Ref<SortingGroup> group = Make<SortingGroup>();
    group->orderInLayer = 0;
    Ref<SpriteRenderer> red = Put(SolidSprite('r', 32));
    Ref<SpriteRenderer> blue = Put(SolidSprite('b', 32), {1, 0, 0});
    // Once they are in the group, the children's own orders count only among themselves. Red's 10
    // beats blue's 0 there, while the group's 0 still loses to green's 1.
    red->GetObject().SetParent(&group->GetObject());
    blue->GetObject().SetParent(&group->GetObject());
    red->orderInLayer = 10;
    Ref<SpriteRenderer> green = Put(SolidSprite('g', 16), {1.5f, 0, 0});
    green->orderInLayer = 1;
    const Image image = Draw();
    EXPECT_EQ(At(image, {0.5f, 0.5f}), ColorOf('r'));
    EXPECT_EQ(At(image, {1.25f, 1.5f}), ColorOf('r')) << "inside the group, order still counts";
    EXPECT_EQ(At(image, {1.75f, 0.5f}), ColorOf('g'));
}

TEST_F(SpriteRendererTest, FlippingMirrorsAboutThePivot) {
    // Red is at the upper left, blue at the upper right and green along the bottom, so a flip
    // either way gives a different picture. Four units wide about its pivot, each copy reaches 2
    // to either side of its position.
    Texture& texture = MakeTexture({"rrbb", "rrbb", "gggg", "gggg"});
    Sprite& sprite = MakeSprite(texture);
    sprite.pivot = {0.5f, 0.5f};
    sprite.pixelsPerUnit = 1;
    Ref<SpriteRenderer> plain = Put(sprite, {-5, 0, 0});
    Ref<SpriteRenderer> flippedX = Put(sprite, {0, 0, 0});
    flippedX->flipX = true;
    Ref<SpriteRenderer> flippedY = Put(sprite, {5, 0, 0});
    flippedY->flipY = true;
    Ref<SpriteRenderer> mirroredByScale = Put(sprite, {10, 0, 0});
    mirroredByScale->GetObject().SetLocalScale({-1, 1, 1});
    const Image image = Draw();
    EXPECT_EQ(At(image, {-6.5f, 1.5f}), ColorOf('r'));
    EXPECT_EQ(At(image, {-3.5f, 1.5f}), ColorOf('b'));
    EXPECT_EQ(At(image, {-1.5f, 1.5f}), ColorOf('b'));
    EXPECT_EQ(At(image, {1.5f, 1.5f}), ColorOf('r'));
    // Flipped top to bottom, the green half is above, and the right column below it still shows
    // blue because left and right were not swapped.
    EXPECT_EQ(At(image, {5.5f, 1.5f}), ColorOf('g'));
    EXPECT_EQ(At(image, {5.5f, -1.5f}), ColorOf('b'));
    EXPECT_EQ(At(image, {8.5f, 1.5f}), ColorOf('b'));
    // Bounds are compared after a shift of 5, the distance between the two positions.
    const Rect plainBounds = plain->Bounds();
    EXPECT_EQ(flippedX->Bounds(), (Rect{plainBounds.min + Vec2(5, 0), plainBounds.max + Vec2(5, 0)}))
        << "a centred pivot keeps the bounds";
}

TEST_F(SpriteRendererTest, AnUnturnedSpriteLandsOnWholePixels) {
    // Five pixels about a centred pivot would otherwise start half way through a pixel.
    Sprite& sprite = MakeSprite(MakeTexture({"rgbgr"}));
    sprite.pivot = {0.5f, 0};
    Ref<SpriteRenderer> renderer = Put(sprite, {0.01f, 0, 0});
    Mesh mesh;
    renderer->BuildMesh(mesh);
    // Sixteen pixels make a unit, so this is the left edge in pixels. It would start at 0.16 - 2.5
    // = -2.34, and snapping moves it to -2.
    const float left = mesh.vertices[0].position.x * 16;
    EXPECT_EQ(left, std::round(left));
    const Image image = Draw();
    const std::string expected = "rgbgr";
    // Column 318 is two pixels left of the middle of the picture at 320, and row 179 is the one
    // just above the middle.
    for (int x = 0; x < 5; ++x)
        EXPECT_EQ(image.At(318 + x, 179), ColorOf(expected[x])) << x;
}

TEST_F(SpriteRendererTest, SlicingKeepsBordersWholeAndStretchesTheMiddle) {
    Texture& texture = MakeTexture({"rgr", "gbg", "rgr"});
    Sprite& sprite = MakeSprite(texture, {1, 1, 1, 1});
    sprite.pixelsPerUnit = 1;
    Ref<SpriteRenderer> sliced = Put(sprite);
    sliced->drawMode = DrawMode::Sliced;
    // One unit of border on each side leaves a middle of 8 by 4. The probes at (1.5, 1.5) and
    // (8.5, 4.5) lie in its opposite corners.
    sliced->size = {10, 6};
    const Image image = Draw();
    EXPECT_EQ(At(image, {0.5f, 0.5f}), ColorOf('r'));
    EXPECT_EQ(At(image, {9.5f, 5.5f}), ColorOf('r'));
    EXPECT_EQ(At(image, {5, 0.5f}), ColorOf('g'));
    EXPECT_EQ(At(image, {0.5f, 3}), ColorOf('g'));
    EXPECT_EQ(At(image, {1.5f, 1.5f}), ColorOf('b'));
    EXPECT_EQ(At(image, {8.5f, 4.5f}), ColorOf('b'));
    EXPECT_EQ(At(image, {10.5f, 3}), ColorOf('k')) << "nothing beyond the size";
}

TEST_F(SpriteRendererTest, TilingRepeatsTheSpriteAndCutsTheLastCopy) {
    Sprite& sprite = MakeSprite(MakeTexture({"rrgb"}));
    sprite.pixelsPerUnit = 1;
    Ref<SpriteRenderer> tiled = Put(sprite);
    tiled->drawMode = DrawMode::Tiled;
    // Ten units hold two whole copies of the four columns and the first two of a third, which is
    // why the expected row ends in rr.
    tiled->size = {10, 3};
    const Image image = Draw();
    const std::string expected = "rrgbrrgbrr";
    for (int x = 0; x < 10; ++x)
        for (float y : {0.5f, 2.5f})
            EXPECT_EQ(At(image, {x + 0.5f, y}), ColorOf(expected[x])) << "at x " << x;
    EXPECT_EQ(At(image, {10.5f, 0.5f}), ColorOf('k')) << "the background";
}

TEST_F(SpriteRendererTest, ATiledSpriteAskedForAnAreaBuildsOnlyTheTilesThatReachItAndLeavesThemWhereTheyWere) {
    // Two pixels a tile at one pixel a unit, mirrored so that the columns run from right to left. The last row is cut
    // off whole pixels of the picture: every tile is snapped by where the first one starts, built or not. The tile is a
    // part of its picture, so that it is built tile by tile.
    Sprite& sprite = MakeSprite(MakeTexture({"rgb"}));
    sprite.rect = {{0, 0}, {2, 1}};
    sprite.pixelsPerUnit = 1;
    Ref<SpriteRenderer> tiled = Put(sprite, {0.3f, -0.45f, 0});
    tiled->drawMode = DrawMode::Tiled;
    tiled->size = {40, 30.3f};
    tiled->flipX = true;
    const Rect area{{-21, 3}, {-14.5f, 8}};
    // Splits a mesh into its quads of four vertices, each with position and texture coordinate
    // side by side. Keeping both lets a tile be compared as one value, so a tile in the right
    // place with the wrong part of the picture counts as different.
    const auto quads = [](const Mesh& mesh) {
        std::vector<std::array<Vec2, 8>> found;
        for (std::size_t i = 0; i + 3 < mesh.vertices.size(); i += 4) {
            std::array<Vec2, 8> quad;
            for (std::size_t corner = 0; corner < 4; ++corner) {
                quad[corner * 2] = mesh.vertices[i + corner].position;
                quad[corner * 2 + 1] = mesh.vertices[i + corner].uv;
            }
            found.push_back(quad);
        }
        return found;
    };
    Mesh all, part;
    tiled->BuildMesh(all);
    part.area = area;
    tiled->BuildMesh(part);

    const auto whole = quads(all), built = quads(part);
    std::size_t reaching = 0;
    for (const auto& quad : whole) {
        // Corners 0 and 2 are opposite each other. Mirroring can swap which of them is on the
        // left, hence the min and max.
        const Rect bounds{glm::min(quad[0], quad[4]), glm::max(quad[0], quad[4])};
        if (!bounds.Overlaps(area))
            continue;
        ++reaching;
        // The comparison is exact, without a tolerance: a tile built for an area must have the
        // very numbers it has in the whole sprite, or it could shift as the view moves.
        EXPECT_NE(std::ranges::find(built, quad), built.end()) << "a tile in the area is built";
    }
    EXPECT_GT(reaching, 0u);
    // The whole is 20 columns by 31 rows, 620 tiles, and the area reaches only a few columns and
    // rows of them.
    EXPECT_LT(built.size(), whole.size() / 10) << "far fewer tiles than the whole sprite";
    for (const auto& quad : built)
        EXPECT_NE(std::ranges::find(whole, quad), whole.end()) << "each built tile is one of the whole";

    // With the sprite turned by 30 degrees the area no longer limits what is built.
    tiled->GetObject().SetRotation(30);
    Mesh turned, turnedPart;
    tiled->BuildMesh(turned);
    turnedPart.area = area;
    tiled->BuildMesh(turnedPart);
    EXPECT_EQ(turnedPart.vertices.size(), turned.vertices.size()) << "a turned sprite is built whole";
}

TEST_F(SpriteRendererTest, AWholePictureTiledIsOneRepeatedQuadThatDrawsWhatItsTilesWould) {
    // The same tile as a whole picture and as a part of a wider one, mirrored, off whole pixels and cut at both ends.
    Sprite& whole = MakeSprite(MakeTexture({"rgb", "bw."}));
    Sprite& part = MakeSprite(MakeTexture({"rgbk", "bw.k"}));
    // Leaves out the column of k on the right, so both sprites show the same three by two tile,
    // yet only the first uses its picture to the edges and can be repeated as one quad.
    part.rect = {{0, 0}, {3, 2}};
    for (Sprite* sprite : {&whole, &part}) {
        sprite->pixelsPerUnit = 1;
        sprite->pivot = {0.5f, 0.5f};
    }
    const auto draw = [&](Sprite& sprite) {
        Ref<SpriteRenderer> tiled = Put(sprite, {0.3f, -0.45f, 0});
        tiled->drawMode = DrawMode::Tiled;
        tiled->size = {31, 15.5f};
        tiled->flipX = true;
        const Image image = Draw();
        Mesh mesh;
        // Limits only the mesh. The image above was drawn from the full sprite, so the two results
        // check different things.
        mesh.area = Rect{{-5, -3}, {6, 2}};
        tiled->BuildMesh(mesh);
        // The second sprite is drawn at the same spot, and its image must not have this one in it.
        tiled->GetObject().Destroy();
        return std::pair{image, mesh};
    };
    const auto [repeated, quad] = draw(whole);
    const auto [tiles, pieces] = draw(part);
    EXPECT_EQ(repeated.bytes, tiles.bytes) << "the same pixels";
    EXPECT_EQ(At(repeated, {-19.5f, 0}), ColorOf('k')) << "the sprite ends where its size does";
    EXPECT_TRUE(quad.repeat);
    EXPECT_EQ(quad.vertices.size(), 4u);
    EXPECT_FALSE(pieces.repeat);
    EXPECT_GT(pieces.vertices.size(), 4u);
    EXPECT_EQ(quad.Bounds(), pieces.Bounds()) << "over the tiles that reach the area";
}

TEST_F(SpriteRendererTest, TilesStayApartWhereOneQuadWouldNotDrawTheSame) {
    struct Case {
        const char* name;
        std::function<void(Sprite&, SpriteRenderer&)> change;
    };
    const Case cases[] = {
        {"bordered",
         [](Sprite& sprite, SpriteRenderer&) {
             sprite.border = {1, 0, 0, 0};
         }},
        {"data that differs between corners",
         [](Sprite& sprite, SpriteRenderer&) {
             // Each tile runs from 0 at its bottom corners to 1 at its top ones. A single quad
             // would spread that one run over the whole height.
             sprite.SetVertexData(2, {{0, 0}, {0, 0}, {0, 1}, {0, 1}});
         }},
        {"turned", [](Sprite&, SpriteRenderer& renderer) { renderer.GetObject().SetRotation(30); }},
    };
    for (const Case& c : cases) {
        Sprite& sprite = MakeSprite(MakeTexture({"rg", "br"}));
        sprite.pixelsPerUnit = 1;
        Ref<SpriteRenderer> tiled = Put(sprite);
        tiled->drawMode = DrawMode::Tiled;
        tiled->size = {5, 4};
        c.change(sprite, *tiled);
        Mesh mesh;
        tiled->BuildMesh(mesh);
        EXPECT_FALSE(mesh.repeat) << c.name;
        EXPECT_GT(mesh.vertices.size(), 4u) << c.name;
    }
}

TEST_F(SpriteRendererTest, APictureOrAFrameWithClearMarginsIsDrawnOverItsCoveredPixelsAlone) {
    // The same picture whole, and as a frame of a sheet whose next column is covered; mirrored and off whole pixels.
    Sprite& whole = MakeSprite(MakeTexture({"....", ".rg.", ".b..", "...."}));
    // The covered column lies outside the frame's rect, so the search for clear margins must look
    // at the frame alone and not at the whole sheet.
    Sprite& frame = MakeSprite(MakeTexture({"....w", ".rg.w", ".b..w", "....w"}));
    frame.rect = {{0, 0}, {4, 4}};
    // Draws the sprite by itself and returns the picture together with the bounds of its mesh,
    // then destroys the renderer so that the next call starts with an empty view. The size set
    // here matters only for the sliced mode.
    const auto build = [&](Sprite& sprite, Material* material, DrawMode mode = DrawMode::Simple) {
        sprite.pixelsPerUnit = 1;
        sprite.pivot = {0.5f, 0.5f};
        Ref<SpriteRenderer> renderer = Put(sprite, {0.3f, -0.45f, 0});
        renderer->flipX = true;
        renderer->material = material;
        // Drawn sliced without borders at its own size, it is the whole quad.
        renderer->drawMode = mode;
        renderer->size = {4, 4};
        const Image image = Draw();
        Mesh mesh;
        renderer->BuildMesh(mesh);
        renderer->GetObject().Destroy();
        return std::pair{image, mesh.Bounds()};
    };
    const auto [full, fullBounds] = build(whole, nullptr, DrawMode::Sliced);
    ASSERT_EQ(fullBounds.Size(), Vec2(4, 4));
    for (Sprite* sprite : {&whole, &frame}) {
        SCOPED_TRACE(sprite == &whole ? "whole" : "frame");
        const auto [cut, cutBounds] = build(*sprite, nullptr);
        EXPECT_TRUE(cut.bytes == full.bytes) << "the same pixels";
        // The covered pixels fill the middle two columns and rows, so 4 by 4 shrinks to 2 by 2.
        // The margins are equal on all sides, so mirroring leaves the offset at (1, 1). The
        // tolerance is for rounding in the positions.
        EXPECT_LT(glm::length(cutBounds.Size() - Vec2(2, 2)), 1e-5f);
        EXPECT_LT(glm::length(cutBounds.min - (fullBounds.min + Vec2(1, 1))), 1e-5f)
            << "a column and a row cut off each side";
    }

    // Multiplying by a clear texel's colour would change what lies below it.
    Material multiply;
    multiply.blend = BlendMode::Multiply;
    // With this blend the mesh keeps its full bounds, clear margins included.
    EXPECT_EQ(build(whole, &multiply).second, fullBounds);
}

TEST_F(SpriteRendererTest, AnOpaqueSpriteCoversWhatLiesBelowAndOneWithAFadedPixelOrColourStillBlends) {
    struct Case {
        const char* name;
        std::uint8_t pixelAlpha;
        float colorAlpha;
        bool covers;
    };
    const Case cases[] = {
        {"opaque", 255, 1, true}, {"a faded pixel", 128, 1, false}, {"a faded colour", 255, 0.5f, false}};
    for (const Case& c : cases) {
        Put(SolidSprite('b', 4));
        Image red(4, 4);
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x)
                red.Set(x, y, {255, 0, 0, x == 2 && y == 1 ? c.pixelAlpha : std::uint8_t{255}});
        Ref<SpriteRenderer> top = Put(MakeSprite(MakeTexture(std::move(red))));
        top->orderInLayer = 1;
        top->color.a = c.colorAlpha;
        // At 16 pixels a unit, 0.15 is 2.4 pixels from the left and from the bottom: column 2 and,
        // counted from the top, row 1, exactly the faded texel.
        const Pixel shown = At(Draw(), {0.15f, 0.15f});
        EXPECT_GT(shown[0], 0) << c.name;
        EXPECT_EQ(shown[2] == 0, c.covers) << c.name << ": the blue below shows through unless covered";
        LoadScene(R"([{ "name": "Main Camera", "tag": "MainCamera", "components": { "Camera": {} } }])");
    }
}

TEST_F(SpriteRendererTest, PicturesWiderThanAnAtlasPageOpenPagesOfTheirOwnAndTheFirstPageStillTakesMore) {
    constexpr int WiderThanAPage = 2100;
    for (int i = 0; i < 3; ++i) {
        Image wide(WiderThanAPage, 1);
        for (int x = 0; x < WiderThanAPage; ++x)
            wide.Set(x, 0, ColorOf('g'));
        // Each strip is one pixel high, a sixteenth of a unit, so the lowest covers 2 to 2.0625
        // and is probed at 2.01.
        Put(MakeSprite(MakeTexture(std::move(wide))), {-10, 2.0f + i, 0});
    }
    // This drawing packs the wide pictures first. The red sprite comes only afterwards, so it has
    // to find room when their pages are already open.
    Draw();
    Put(SolidSprite('r'));
    const Image image = Draw();
    EXPECT_EQ(At(image, {0.5f, 0.5f}), ColorOf('r'));
    EXPECT_EQ(At(image, {0.5f, 2.01f}), ColorOf('g'));
}

TEST_F(SpriteRendererTest, AnAtlasPageGrowsForATallPictureAndWhatItHeldStillDrawsInThatFrameAndAfter) {
    // Drawn after the tall picture: the page has grown by the time it is looked up again.
    Put(SolidSprite('r'), {-2, 0, 0})->orderInLayer = 2;
    Draw();
    // Packed before the tall picture, in the frame in which the page must grow for it.
    Put(SolidSprite('b'), {2, 0, 0});
    constexpr int Half = 200;
    std::vector<std::string> rows(Half, std::string(8, 'g'));
    // The upper 200 rows are green and the lower 200 white. From -11 the picture rises 25 units,
    // and the colours meet at 1.5, between the probes at 0 and 3. Two colours show a wrong offset
    // in the page that one would hide.
    rows.resize(2 * Half, std::string(8, 'w'));
    Ref<SpriteRenderer> tall = Put(MakeSprite(MakeTexture(rows)), {5, -11, 0});
    tall->orderInLayer = 1;
    for (const char* frame : {"the frame in which the page grew", "the frame after"}) {
        SCOPED_TRACE(frame);
        const Image image = Draw();
        EXPECT_EQ(At(image, {-1.5f, 0.5f}), ColorOf('r'));
        EXPECT_EQ(At(image, {2.5f, 0.5f}), ColorOf('b'));
        EXPECT_EQ(At(image, {5.2f, 0}), ColorOf('w'));
        EXPECT_EQ(At(image, {5.2f, 3}), ColorOf('g'));
    }
    // All three sprites can go out in one batch only if they share a page.
    EXPECT_EQ(Graphics::LastFrameStats().batches, 1) << "the grown page is one page again";
}

TEST_F(SpriteRendererTest, ColourTintsAndTheFlashValueAddsWhite) {
    Ref<SpriteRenderer> tinted = Put(SolidSprite('w'));
    // Half of 255 is 127.5 and a quarter is 63.75, so the checks allow one step of rounding.
    tinted->color = {0.5f, 1, 0.25f, 1};
    Ref<SpriteRenderer> flashing = Put(SolidSprite('r'), {2, 0, 0});
    flashing->Values().SetColor("_Color", Color::White());
    Put(SolidSprite('r'), {4, 0, 0});
    const Image image = Draw();
    const Pixel tint = At(image, {0.5f, 0.5f});
    EXPECT_NEAR(tint[0], 128, 1);
    EXPECT_EQ(tint[1], 255);
    EXPECT_NEAR(tint[2], 64, 1);
    EXPECT_EQ(At(image, {2.5f, 0.5f}), ColorOf('w'));
    EXPECT_EQ(At(image, {4.5f, 0.5f}), ColorOf('r')) << "the flash belongs to one renderer, not the material";
}

TEST_F(SpriteRendererTest, MaterialValuesApplyUnlessTheRendererHasItsOwn) {
    Material* flashMaterial =
        AddAsset<Material>("materials/test-flash", R"({ "type": "Material", "shader": "shaders/sprite.glsl",
                                     "values": { "_Color": "#0000FF" } })");
    Ref<SpriteRenderer> byMaterial = Put(SolidSprite('r'));
    byMaterial->material = flashMaterial;
    Ref<SpriteRenderer> byRenderer = Put(SolidSprite('k'), {2, 0, 0});
    byRenderer->material = flashMaterial;
    byRenderer->Values().SetColor("_Color", {0, 1, 0, 1});
    const Image image = Draw();
    // The value is added to the sprite's colour: red and the material's blue make magenta.
    EXPECT_EQ(At(image, {0.5f, 0.5f}), (Pixel{255, 0, 255, 255}));
    // On black only the added colour shows. Pure green means the renderer's value replaced the
    // material's blue, as both together would give cyan.
    EXPECT_EQ(At(image, {2.5f, 0.5f}), ColorOf('g'));
}

TEST_F(SpriteRendererTest, ExtraVertexDataBelongsToTheSpriteAndReachesItsVertices) {
    Sprite& sprite = SolidSprite('w', 4);
    // Each corner holds its own position, going round from the lower left, so a reading between
    // the corners must return the very point asked for.
    sprite.SetVertexData(2, {{0, 0}, {1, 0}, {1, 1}, {0, 1}});
    EXPECT_EQ(sprite.VertexDataAt(2, {0.25f, 0.75f}), Vec2(0.25f, 0.75f));
    EXPECT_EQ(sprite.VertexDataAt(3, {0.5f, 0.5f}), Vec2()) << "unset data reads as zero";
    // One value does not do for four corners, and 4 is no valid number for extra data, even with
    // an empty list.
    EXPECT_THROW(sprite.SetVertexData(2, {{0, 0}}), ArgumentError);
    EXPECT_THROW(sprite.SetVertexData(4, {}), ArgumentError);
    Ref<SpriteRenderer> renderer = Put(sprite);
    Mesh mesh;
    renderer->BuildMesh(mesh);
    ASSERT_EQ(mesh.vertices.size(), 4u);
    // Vertex 2 is the upper right corner, and what was set under number 2 arrives in data[1].
    EXPECT_EQ(mesh.vertices[2].data[1], Vec2(1, 1));
}

} // namespace
} // namespace Velmora

/*
 * Cuts a small picture into sprites by grid cell and by listed rectangle, then measures a lone
 * sprite around its pivot. Pictures and descriptions are added as files before anything loads
 * them. A scene's reference and a direct lookup must then reach the same sprite object.
 */
#include "Engine/Rendering/SpriteSheet.h"
#include "Engine/Content/Content.h"
#include "Engine/Rendering/SpriteRenderer.h"
#include "Engine/Rendering/Texture.h"
#include "Support/GameTest.h"

namespace Velmora {
namespace {

using SpriteSheetTest = GameTest;

TEST_F(SpriteSheetTest, CutsItsTextureIntoNamedSpritesThatContentReachesByPart) {
    // Cells of 16 by 16 pixels make three columns and two rows. Name 2, "c", starts at x 32 in the
    // first row, and name 3, "d", wraps to x 0, y 16. The empty name uses up its cell without
    // making a sprite.
    AddFile("sprites/test-sheet.png", Image(48, 32).ToPng());
    AddFile("sprites/test-sheet.json", R"({
        "type": "SpriteSheet", "texture": "sprites/test-sheet.png", "cell": [16, 16], "pivot": [0.5, 0],
        "names": ["a", "", "c", "d"],
        "sprites": { "frame": { "rect": [0, 16, 32, 16], "border": [4, 4, 4, 4], "pixelsPerUnit": 8 } }
    })");
    LoadScene(R"([{ "name": "Hero", "components": { "SpriteRenderer": { "sprite": "sprites/test-sheet#d" } } }])");
    const Ref<SpriteRenderer> renderer = Scenes::Find("Hero")->GetComponent<SpriteRenderer>();
    SpriteSheet* sheet = Content::Load<SpriteSheet>("sprites/test-sheet");
    ASSERT_EQ(renderer->sprite, sheet->Find("d"));
    EXPECT_EQ(renderer->sprite->rect, (Rect{{0, 16}, {16, 32}})) << "left to right, then the next row";
    EXPECT_EQ(renderer->sprite->pivot, Vec2(0.5f, 0));
    EXPECT_EQ(sheet->Find("c")->rect, (Rect{{32, 0}, {48, 16}}));
    EXPECT_EQ(sheet->Find(""), nullptr);
    EXPECT_EQ(sheet->Find("b"), nullptr);
    Sprite* frame = sheet->Find("frame");
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->texture, sheet->texture) << "a listed sprite takes the sheet's texture";
    // 32 by 16 pixels at this sprite's own 8 pixels per unit.
    EXPECT_EQ(frame->Size(), Vec2(4, 2));
}

TEST_F(SpriteSheetTest, ASpriteIsPlacedAroundItsPivot) {
    AddFile("sprites/test-door.png", Image(16, 32).ToPng());
    Sprite* door = AddAsset<Sprite>("sprites/test-door",
                                    R"({ "type": "Sprite", "texture": "sprites/test-door.png", "pivot": [0.5, 0] })");
    EXPECT_EQ(door->PixelRect(), (Rect{{0, 0}, {16, 32}})) << "no rectangle means the whole texture";
    // The 16 by 32 pixels measure 1 by 2 units, and the pivot, halfway across at y 0, becomes the
    // origin.
    EXPECT_EQ(door->LocalBounds(), (Rect{{-0.5f, 0}, {0.5f, 2}}));
}

} // namespace
} // namespace Velmora

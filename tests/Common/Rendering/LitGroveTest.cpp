/*
 * Draws a lit scene and compares pixels at fixed world positions before, during and after a
 * palette change and a hit flash. Both effects start together but end at different times, so the
 * order of the draws matters.
 */
#include "Engine/Rendering/DrawingTest.h"

#include "Common/Rendering/PaletteSystem.h"
#include "Common/Tweens/Flash.h"
#include "Engine/Core/Scenes.h"

namespace Velmora {

using namespace Common;

namespace {

using LitGroveTest = DrawingTest;

TEST_F(LitGroveTest, TheGroveBlendsIntoTheGrottoPaletteAndFlashesItsWanderer) {
    Scenes::Load("lit-grove");
    Step(2);
    const Ref<SceneObject> wanderer = Scenes::Find("Wanderer");
    const Vec2 chest = wanderer->Position2D() + Vec2(0, 0.6f);
    const Vec2 ground{8, -6};
    const Image before = Draw();
    const Image::Pixel earth = At(before, ground);
    const Image::Pixel nearLamp = At(before, {1.5f, 0.5f}), farOff = At(before, {15, -9});
    // Red and green are added up, and the margin of 60 rules out small differences in shade.
    EXPECT_GT(nearLamp[0] + nearLamp[1], farOff[0] + farOff[1] + 60) << "the lamp lifts the earth by bands";

    wanderer->GetComponent<FlashCharacter>()->FlashFor(0.3f);
    Scenes::Find("Grotto Zone")->SetActive(true);
    const Image flashed = Draw();
    EXPECT_EQ(At(flashed, chest), (Image::Pixel{255, 255, 255, 255})) << "the hit flash whitens the wanderer";
    EXPECT_NE(At(before, chest), At(flashed, chest));

    for (int frame = 0; frame < 12; ++frame)
        Draw();
    // This image must fall after the end of the flash but before the end of the blend.
    const Image midway = Draw();
    EXPECT_NE(At(midway, chest), (Image::Pixel{255, 255, 255, 255})) << "the flash is over";
    Advance(1);
    const Image after = Draw();
    const Image::Pixel mixed = At(midway, ground), grotto = At(after, ground);
    EXPECT_NE(mixed, earth);
    EXPECT_NE(mixed, grotto);
    // Compares addresses, so the active palette must be the one inside the loaded asset and not an
    // equal copy.
    EXPECT_EQ(PaletteSystem::Instance()->ActivePalette(), &Content::Load<PaletteAsset>("palettes/grotto")->palette);
}

} // namespace
} // namespace Velmora

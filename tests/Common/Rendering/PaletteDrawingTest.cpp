/*
 * Draws indexed sprites with the world material and reads pixels back, so palettes, the flash and
 * light are judged by the final colour and not by shader values. PutIndexed builds the squares,
 * Draw renders the scene and At picks a pixel, which Rgb brings to the 0 to 255 scale of the
 * palette colours it is compared with. Palette requests, lights and objects must be in place
 * before the Draw that is inspected.
 */
#include "Engine/Rendering/DrawingTest.h"

#include "Common/Rendering/GlobalShaderVarsSetter.h"
#include "Common/Rendering/LightNormalsQualityDisabler.h"
#include "Common/Rendering/PaletteSystem.h"
#include "Common/Rendering/ShaderPassesManager.h"
#include "Common/Tweens/Flash.h"
#include "Engine/Rendering/Light2D.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ShadowCaster2D.h"

#include <set>

namespace Velmora {

using namespace Common;

namespace {

/// What the world looks like on screen: indexed sprites in the palettes of content, flashed and lit.
class PaletteDrawingTest : public DrawingTest {
public:
    /// A square of `size` units whose texels all have one colour index, drawn with the world material in a lighting
    /// setup (unlit by default).
    Ref<SpriteRenderer> PutIndexed(int code, Vec2 position, float size = 1, float setup = -1) {
        // Sixteen pixels make one unit, so a size of 16 gives an image of 256 by 256 pixels.
        const int pixels = static_cast<int>(size * 16);
        Image image(pixels, pixels);
        // The index goes into the red byte as twenty times its value, so index 3 is written as 60;
        // 12 is the highest index that still fits the byte.
        for (int y = 0; y < pixels; ++y)
            for (int x = 0; x < pixels; ++x)
                image.Set(x, y, {static_cast<std::uint8_t>(code * 20), 0, 0, 255});
        Sprite& sprite = MakeSprite(MakeTexture(std::move(image)));
        // All four corners carry the same setup in x of vertex channel 2, so it does not vary
        // across the square.
        sprite.SetVertexData(2, std::vector<Vec2>(4, Vec2(setup, 0)));
        Ref<SpriteRenderer> renderer = Put(sprite, Vec3(position, 0));
        renderer->material = Content::Load<Material>("materials/world");
        return renderer;
    }
    static Vec3 Rgb(const Pixel& pixel) { return Vec3(pixel[0], pixel[1], pixel[2]); }
    static Vec3 Rgb(Color color) { return Vec3(color.r, color.g, color.b) * 255.0f; }
    // Each channel may be off by up to 1.5 of 255 levels, which leaves room for rounding to whole
    // bytes.
    static bool Near(Vec3 a, Vec3 b) { return glm::all(glm::lessThanEqual(glm::abs(a - b), Vec3(1.5f))); }
};

TEST_F(PaletteDrawingTest, ABlendBetweenPalettesShowsOnlyItsSixSteppedMixes) {
    const PaletteAsset* meadow = Content::Load<PaletteAsset>("palettes/meadow");
    const PaletteAsset* grotto = Content::Load<PaletteAsset>("palettes/grotto");
    const Ref<PaletteSystem> system = PaletteSystem::Instance();
    // The instant request gives the blend a known start: the first image must show meadow's colour
    // 3 before grotto is asked for.
    system->AddPaletteRequest(PaletteSystem::Held(*meadow), true);
    PutIndexed(3, {0, 0});
    const Vec3 from = Rgb(meadow->GetColor(3)), to = Rgb(grotto->GetColor(3));
    EXPECT_TRUE(Near(Rgb(At(Draw(), {0.5f, 0.5f})), from));

    system->AddPaletteRequest(PaletteSystem::Held(*grotto), false);
    std::set<int> levels;
    for (int frame = 0; frame < 40; ++frame) {
        const Vec3 shown = Rgb(At(Draw(), {0.5f, 0.5f}));
        int level = -1;
        // Steps 0 to 5 stand for mixes of 0, 0.2, 0.4, 0.6, 0.8 and 1; a shown colour that matches
        // none of them leaves the level at -1 and ends the test.
        for (int step = 0; step <= 5; ++step)
            if (Near(shown, from + (to - from) * (static_cast<float>(step) / 5)))
                level = step;
        ASSERT_NE(level, -1) << "frame " << frame << " shows no stepped mix";
        levels.insert(level);
    }
    EXPECT_GE(levels.size(), 4u) << "the 0.5 s blend passes through the steps";
    // The set is sorted, so its last element is the highest level reached, and 5 means that the
    // blend arrived at grotto.
    EXPECT_EQ(*levels.rbegin(), 5);
}

TEST_F(PaletteDrawingTest, AHitFlashTurnsTheSpriteWhiteOnlyWhileUp) {
    PaletteSystem::Instance();
    const Ref<SpriteRenderer> hit = PutIndexed(2, {0, 0});
    // An unflashed neighbour with the same index supplies the resting colour from the same image,
    // so no palette colour is assumed.
    PutIndexed(2, {2, 0});
    const Ref<FlashCharacter> flash = hit->GetObject().AddComponent<FlashCharacter>();
    flash->FlashFor(0.5f);
    const Image up = Draw();
    EXPECT_EQ(Rgb(At(up, {0.5f, 0.5f})), Vec3(255)) << "white is added on top";
    const Vec3 rest = Rgb(At(up, {2.5f, 0.5f}));
    // If index 2 were white in the palette, the flash could not be told from rest and the check
    // above would prove nothing.
    EXPECT_NE(rest, Vec3(255));
    for (int frame = 0; frame < 20; ++frame)
        Draw();
    EXPECT_EQ(Rgb(At(Draw(), {0.5f, 0.5f})), rest) << "down: black adds nothing";
}

TEST_F(PaletteDrawingTest, PerformanceModeLetsLightReachWhatShadowsHid) {
    const PaletteAsset* meadow = Content::Load<PaletteAsset>("palettes/meadow");
    PaletteSystem::Instance()->AddPaletteRequest(PaletteSystem::Held(*meadow), true);
    // The darker setup: dark ground is four shades down, full light leaves the shade as drawn.
    Spawn(R"({"components": {"GlobalShaderVarsSetter": {"presetThresholds": [[0.2, 0.4, 0.6, 0.8]],
        "darkerIndices": [-4, -3, -2, -1, 0]}}})");
    // The ground spans x from -8 to 8 and y from -4 to 12, which covers both sampled points, and
    // its setup 0 selects the lighting preset spawned above.
    PutIndexed(6, {-8, -4}, 16, 0);
    Spawn(R"({"name": "Lamp", "position": [-6, 0], "components": {
        "Light2D": {"innerRadius": 12, "outerRadius": 12, "shadows": true}, "LightNormalsQualityDisabler": {}}})");
    const Ref<ShadowCaster2D> wall = SceneObject::Create("Wall")->AddComponent<ShadowCaster2D>();
    // The wall stands between the lamp at x -6 and the sample at x 3. That sample is 9 units from
    // the lamp, inside the radius of 12, so only the shadow can darken it.
    wall->shape = {{-0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {-0.5f, 1}};
    Step();
    // Index 6 shifted by -4 is colour 2 without light; at full light the shift is 0 and colour 6
    // remains.
    const Vec3 dark = Rgb(meadow->GetColor(2)), bright = Rgb(meadow->GetColor(6));
    const Image quality = Draw();
    ShaderPassesManager::SetPerformanceMode(true);
    const Image fast = Draw();
    EXPECT_TRUE(Near(Rgb(At(quality, {3, 0})), dark)) << "behind the wall, in its shadow";
    EXPECT_TRUE(Near(Rgb(At(fast, {3, 0})), bright)) << "no shadows in performance mode";
    EXPECT_TRUE(Near(Rgb(At(quality, {-4, 0})), bright));
    EXPECT_EQ(Rgb(At(quality, {-4, 0})), Rgb(At(fast, {-4, 0}))) << "in front of the wall nothing changes";
}

} // namespace
} // namespace Velmora

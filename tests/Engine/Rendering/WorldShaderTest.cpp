/*
 * Draws sprites through the world material and compares the resulting pixels with colours worked
 * out from the palettes. The fixture fills the shader's global values, puts indexed sprites in the
 * scene and reads the drawn image back. Expected values are a palette entry times 255, with a
 * tolerance of 1 for rounding. The lighting tests add a dusk light and give sprites a setup
 * through their vertex data.
 */
#include "Engine/Rendering/DrawingTest.h"
#include "Engine/Rendering/Light2D.h"
#include "Engine/Rendering/Material.h"

#include <set>

namespace Velmora {
namespace {

/// The palette shader of the world's indexed art, drawn with palettes given as global values.
class WorldShaderTest : public DrawingTest {
public:
    WorldShaderTest() {
        // Slot 0's shades are red, slot 1's green and the accents blue, so the channel that lights
        // up tells which table was read. The accents are the same in both slots.
        std::vector<Vec4> shades0, shades1, accents0, accents1;
        for (int i = 0; i < 7; ++i) {
            shades0.push_back(Vec4(i * 0.1f, 0, 0, 1));
            shades1.push_back(Vec4(0, i * 0.1f, 0, 1));
        }
        for (int i = 0; i < 5; ++i) {
            accents0.push_back(Vec4(0, 0, 0.2f * i, 1));
            accents1.push_back(Vec4(0, 0, 0.2f * i, 1));
        }
        ShaderGlobals::SetVectors("_p0Shades", shades0);
        ShaderGlobals::SetVectors("_p1Shades", shades1);
        ShaderGlobals::SetVectors("_p0Accent", accents0);
        ShaderGlobals::SetVectors("_p1Accent", accents1);
        // The fixture is built anew for each test, so a weight set by one test does not carry over
        // to the next.
        ShaderGlobals::SetFloat("_paletteT", 0);
    }

    /// A 16-pixel square sprite whose texels all have one colour index.
    Ref<SpriteRenderer> PutIndexed(int code, Vec2 position) {
        // The red channel holds the index times 20: index 2 is stored as 40. Indices 0 to 6 are
        // shades and accents start at 7, so 9 is accent 2.
        Image image(16, 16);
        for (int y = 0; y < 16; ++y)
            for (int x = 0; x < 16; ++x)
                image.Set(x, y, {static_cast<std::uint8_t>(code * 20), 0, 0, 255});
        Sprite& sprite = MakeSprite(textures_.emplace_back(std::move(image)));
        Ref<SpriteRenderer> renderer = Put(sprite, Vec3(position, 0));
        renderer->material = Content::Load<Material>("materials/world");
        return renderer;
    }

    static int Red(const Image& image, Vec2 at) { return At(image, at)[0]; }

    /// Every setup's thresholds at 0.5, band 0 two shades down and the others none, under a global light.
    static void LitByDusk(float intensity) {
        ShaderGlobals::SetFloats("_presetDitherPowers", {1, 1, 1, 1});
        ShaderGlobals::SetFloats("_presetsThreshold", std::vector<float>(20, 0.5f));
        std::vector<float> offsets(25, 0);
        // Shade 4 thus becomes shade 2 in band 0 of setup 0 and stays 4 in its other bands.
        offsets[0] = -2;
        ShaderGlobals::SetFloats("_presetsIndex", offsets);
        Ref<Light2D> dusk = SceneObject::Create("Dusk")->AddComponent<Light2D>();
        dusk->kind = LightKind::Global;
        dusk->intensity = intensity;
    }

    // A deque, because adding a picture at its end leaves references to the earlier ones valid,
    // which a vector would not.
    std::deque<Texture> textures_;
};

TEST_F(WorldShaderTest, TexelIndicesAndRendererOverridesTakeThePalettesColours) {
    PutIndexed(2, {0, 0});
    PutIndexed(9, {2, 0});
    Ref<SpriteRenderer> overridden = PutIndexed(2, {4, 0});
    // The red channel carries the override in steps of 0.05 around 0.5: steps above it name a
    // shade, steps below it an accent. Here 0.75 replaces the texels' shade 2 with shade 5.
    overridden->color = {0.5f + 0.05f * 5, 1, 1, 1};
    Ref<SpriteRenderer> accentOverride = PutIndexed(2, {6, 0});
    accentOverride->color = {0.5f - 0.05f * 3, 1, 1, 1};
    const Image image = Draw();
    EXPECT_NEAR(Red(image, {0.5f, 0.5f}), 51, 1) << "shade 2 of slot 0";
    EXPECT_NEAR(At(image, {2.5f, 0.5f})[2], 102, 1) << "code 9 is accent 2";
    EXPECT_NEAR(Red(image, {4.5f, 0.5f}), 128, 1) << "the renderer's colour names shade 5";
    EXPECT_NEAR(At(image, {6.5f, 0.5f})[2], 153, 1) << "and -3 names accent 3";
}

TEST_F(WorldShaderTest, ThePaletteWeightMixesTheTwoSlots) {
    PutIndexed(5, {0, 0});
    ShaderGlobals::SetFloat("_paletteT", 0.4f);
    const Pixel mixed = At(Draw(), {0.5f, 0.5f});
    // Shade 5 is 0.5 in both slots. A weight of 0.4 leaves 0.6 of slot 0's red, about 77, and
    // takes 0.4 of slot 1's green, 51.
    EXPECT_NEAR(mixed[0], 0.6f * 0.5f * 255, 1);
    EXPECT_NEAR(mixed[1], 0.4f * 0.5f * 255, 1);
}

TEST_F(WorldShaderTest, ALitSetupDarkensShadesByItsBandButLeavesAccentsAndUnlitSpritesAlone) {
    LitByDusk(0.1f);
    // One value for each of the quad's four corners, with the setup's number in x; -1 leaves the
    // sprite unlit.
    const std::vector<Vec2> darkerSetup(4, Vec2(0, 0)), unlitSetup(4, Vec2(-1, 0));
    // The light's 0.1 is below the 0.5 thresholds, which selects band 0: shade 4 is drawn as shade
    // 2, and 0.2 times 255 is 51.
    PutIndexed(4, {0, 0})->sprite->SetVertexData(2, darkerSetup);
    PutIndexed(4, {2, 0})->sprite->SetVertexData(2, unlitSetup);
    PutIndexed(8, {4, 0})->sprite->SetVertexData(2, darkerSetup);
    const Image image = Draw();
    EXPECT_NEAR(Red(image, {0.5f, 0.5f}), 51, 1) << "band 0 of the darker setup: two shades down";
    EXPECT_NEAR(Red(image, {2.5f, 0.5f}), 102, 1);
    EXPECT_NEAR(At(image, {4.5f, 0.5f})[2], 51, 1);
}

TEST_F(WorldShaderTest, WithOnlyGlobalLightsSpritesAreShadedAndDitheredAsByALightBufferReadAtEveryPixel) {
    // Every threshold at the light's level: the dither alone chooses between band 0 and band 4 at each pixel.
    LitByDusk(0.5f);
    PutIndexed(4, {0, 0})->sprite->SetVertexData(2, std::vector<Vec2>(4, Vec2(0, 0)));
    Put(SolidSprite('w'), {2, 0, 0});
    const Image globalOnly = Draw();
    // A light that adds nothing, but whose quad covers the view: the light buffer is then read at every pixel.
    Ref<Light2D> dark = SceneObject::Create("Dark")->AddComponent<Light2D>();
    dark->color = Color::Black();
    dark->outerRadius = 30;
    const Image read = Draw();
    // Compared byte for byte, without a tolerance: both ways of reading the light must agree at
    // every pixel, dither included.
    EXPECT_TRUE(globalOnly.bytes == read.bytes);
    std::set<int> reds;
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            reds.insert(Red(globalOnly, {(x + 0.5f) / 16, (y + 0.5f) / 16}));
    // 51 is shade 2, from band 0, and 102 is the unshifted shade 4. The samples are taken at pixel
    // centres, 16 to a unit.
    EXPECT_EQ(reds, (std::set<int>{51, 102})) << "the dither shows";
    EXPECT_NEAR(Red(globalOnly, {2.5f, 0.5f}), 128, 1) << "the lit sprite";
}

} // namespace
} // namespace Velmora

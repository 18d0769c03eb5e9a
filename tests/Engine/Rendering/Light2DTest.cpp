/*
 * Lights plain sprites with one or more lights and compares the pixels with brightness worked out
 * by hand. The sprites are mostly white, so a channel's value is the light's strength there times
 * 255. Most tests stretch one sprite into a floor, place a light with AddLight, draw, then change
 * a setting and draw again. A scene without lights is fully lit, so the first light added also
 * darkens what it does not reach.
 */
#include "Engine/Rendering/Light2D.h"
#include "Engine/Rendering/DrawingTest.h"
#include "Engine/Rendering/Material.h"
#include "Engine/Rendering/ShadowCaster2D.h"

namespace Velmora {
namespace {

using Light2DTest = DrawingTest;

// Radii, angles, shadows and normal map quality keep the component's defaults; a test whose
// numbers depend on them sets them itself.
Ref<Light2D> AddLight(LightKind kind, Vec2 position, Color color = Color::White()) {
    Ref<Light2D> light = SceneObject::Create("Light")->AddComponent<Light2D>();
    light->kind = kind;
    light->color = color;
    light->GetObject().SetPosition(position);
    return light;
}

TEST_F(Light2DTest, PointLightFallsOffFromItsInnerToItsOuterRadius) {
    Ref<SpriteRenderer> floor = Put(SolidSprite('w', 16));
    floor->drawMode = DrawMode::Sliced;
    floor->size = {12, 2};
    floor->GetObject().SetPosition(Vec2(-1, -1));
    Ref<Light2D> light = AddLight(LightKind::Point, {0, 0});
    light->innerRadius = 2;
    light->outerRadius = 8;
    const Image image = Draw();
    struct Sample {
        float x;
        int expected;
    };
    // Between the radii the light falls in a straight line: at 5 it is (8-5)/(8-2) = 0.5, so 128,
    // and at 6.5 it is 1.5/6 = 0.25, so 64. The floor reaches to x = 11, past the last sample.
    for (const Sample sample : {Sample{1, 255}, Sample{5, 128}, Sample{6.5f, 64}, Sample{9, 0}}) {
        SCOPED_TRACE(sample.x);
        // 1/32 of a unit is half a pixel. It moves the point to a pixel's centre, so that the CPU
        // answer is asked for the place the pixel stands for.
        const Vec2 point{sample.x + 1.0f / 32, 1.0f / 32};
        EXPECT_NEAR(At(image, point)[0], sample.expected, 3);
        EXPECT_NEAR(light->At(point).r * 255, sample.expected, 3) << "the CPU answer agrees with the picture";
    }
}

TEST_F(Light2DTest, GlobalLightsAddUpAndColourTheScene) {
    Put(SolidSprite('w', 16));
    // The sums are 0.5 red, 0.5 green and no blue, hence 128, 128 and 0.
    AddLight(LightKind::Global, {}, {0.25f, 0.5f, 0, 1});
    AddLight(LightKind::Global, {}, {0.25f, 0, 0, 1});
    const Pixel lit = At(Draw(), {0.5f, 0.5f});
    EXPECT_NEAR(lit[0], 128, 1);
    EXPECT_NEAR(lit[1], 128, 1);
    EXPECT_EQ(lit[2], 0);
}

TEST_F(Light2DTest, SpotLightLightsOnlyItsConeAndUnlitMaterialsIgnoreLights) {
    Ref<SpriteRenderer> floor = Put(SolidSprite('w', 16));
    floor->drawMode = DrawMode::Sliced;
    floor->size = {10, 10};
    floor->GetObject().SetPosition(Vec2(-5, -5));
    Ref<Light2D> spot = AddLight(LightKind::Spot, {0, 0});
    spot->outerRadius = 5;
    // Equal angles leave no soft edge. The cone is 90 degrees in all, 45 to each side of up: (0.1,
    // 2) is about 3 degrees off and inside, (2, 0.1) about 87 and outside.
    spot->innerAngle = spot->outerAngle = 90;
    // Stands beyond the light's radius of 5, so a material that took light would show black here.
    Ref<SpriteRenderer> unlit = Put(SolidSprite('r', 16), {6, 0, 0});
    unlit->material = Content::Load<Material>("materials/unlit");
    const Image image = Draw();
    EXPECT_GT(At(image, {0.1f, 2})[0], 100) << "straight up is inside the cone";
    EXPECT_EQ(At(image, {2, 0.1f})[0], 0) << "to the side is outside it";
    EXPECT_EQ(At(image, {0.1f, -2})[0], 0);
    EXPECT_EQ(At(image, {6.5f, 0.5f}), ColorOf('r'));
}

TEST_F(Light2DTest, ShadowCastersHideWhatLiesBehindThemFromLightsWithShadows) {
    Ref<SpriteRenderer> floor = Put(SolidSprite('w', 16));
    floor->drawMode = DrawMode::Sliced;
    floor->size = {16, 8};
    floor->GetObject().SetPosition(Vec2(-8, -4));
    Ref<Light2D> light = AddLight(LightKind::Point, {-6, 0});
    // Equal radii keep full strength as far as 12, and the farthest sample is under 10 away, so
    // any darkness comes from the shadow.
    light->outerRadius = 12;
    light->innerRadius = 12;
    light->shadows = true;
    // A wall across the light's way; the sprite it belongs to shows lit.
    Ref<ShadowCaster2D> wall = SceneObject::Create("Wall")->AddComponent<ShadowCaster2D>();
    wall->GetObject().SetPosition(Vec2(0, 0));
    // Seen from the light, the near corners are 5.5 away and 1 to the side. At x = 3, which is 9
    // away, the shadow therefore reaches about 9/5.5 = 1.6 up and down: y = 0.1 is in it, y = 3.5
    // is not.
    wall->shape = {{-0.5f, -1}, {0.5f, -1}, {0.5f, 1}, {-0.5f, 1}};

    struct Sample {
        const char* name;
        Vec2 at;
        int expected;
    };
    const auto check = [&](std::initializer_list<Sample> samples) {
        const Image image = Draw();
        for (const Sample& sample : samples)
            EXPECT_NEAR(At(image, sample.at)[0], sample.expected, 2) << sample.name;
    };
    check({{"before the wall", {-2, 0.1f}, 255},
           {"behind it", {3, 0.1f}, 0},
           {"beside the shadow", {3, 3.5f}, 255},
           {"the wall itself", {0.1f, 0.1f}, 255}});

    wall->selfShadows = true;
    // A shadow of 0.75 lets 0.25 of the light through, about 64.
    light->shadowIntensity = 0.75f;
    check({{"a quarter gets through", {3, 0.1f}, 64}, {"the wall in its own shadow", {0.1f, 0.1f}, 64}});

    light->shadows = false;
    check({{"a light without shadows ignores casters", {3, 0.1f}, 255}});
}

TEST_F(Light2DTest, TheLightsInViewArePublishedForShadersThatLightByThemselves) {
    AddFile("shaders/test-published.glsl", R"(
        #ifdef VERTEX
        in vec2 a_Position;
        uniform mat4 u_ViewProjection;
        void main() { gl_Position = u_ViewProjection * vec4(a_Position, 0.0, 1.0); }
        #endif
        #ifdef FRAGMENT
        uniform int _LightCount;
        uniform vec4 _LightPositions[16];
        uniform vec4 _LightColors[16];
        out vec4 o_Color;
        void main() {
            o_Color = vec4(float(_LightCount) / 4.0, _LightPositions[0].w / 8.0, _LightColors[0].a / 2.0, 1.0);
        }
        #endif
    )");
    Material* reader = AddAsset<Material>("materials/test-published",
                                          R"({ "type": "Material", "shader": "shaders/test-published.glsl" })");
    Put(SolidSprite('w'))->material = reader;
    Ref<Light2D> near = AddLight(LightKind::Point, {3, 0});
    near->outerRadius = 4;
    near->normalMapQuality = NormalMapQuality::Accurate;
    AddLight(LightKind::Point, {60, 0});
    AddLight(LightKind::Global, {});
    AddLight(LightKind::Point, {-5, 0});
    // The shader turns published values into colours: a count of 2/4 and an outer radius of 4/8
    // both give 128. Full blue means that the accurate quality arrives in the colour's alpha as 2
    // or more.
    const Pixel pixel = At(Draw(), {0.5f, 0.5f});
    EXPECT_NEAR(pixel[0], 128, 1) << "two lights in view; the far one and the global one are left out";
    EXPECT_NEAR(pixel[1], 128, 1);
    EXPECT_EQ(pixel[2], 255);
}

TEST_F(Light2DTest, ANormalMapShadesASpriteByHowItFacesTheLightsThatReadNormalMaps) {
    // The whole sprite faces right (+x).
    Image normals(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            normals.Set(x, y, {255, 128, 128, 255});
    Texture& normalMap = MakeTexture(std::move(normals));
    Ref<Light2D> light = AddLight(LightKind::Point, {-4, 0.5f});
    light->outerRadius = 10;
    light->innerRadius = 10;
    light->normalMapQuality = NormalMapQuality::Fast;
    Ref<SpriteRenderer> mapped = Put(SolidSprite('w', 16));
    mapped->Values().SetTexture("_NormalMap", &normalMap);
    // A sprite without a normal map under the same light: it must stay fully lit, which shows that
    // the darkness comes from the map.
    Put(SolidSprite('w', 16), {0, -2, 0});
    EXPECT_LT(At(Draw(), {0.5f, 0.5f})[0], 20) << "the light is behind the surface";
    EXPECT_EQ(At(Draw(), {0.5f, -1.5f}), ColorOf('w'));

    light->GetObject().SetPosition(Vec2(4, 0.5f));
    EXPECT_GT(At(Draw(), {0.5f, 0.5f})[0], 200) << "the light is in front of it";

    light->GetObject().SetPosition(Vec2(-4, 0.5f));
    light->normalMapQuality = NormalMapQuality::Disabled;
    EXPECT_EQ(At(Draw(), {0.5f, 0.5f}), ColorOf('w')) << "a light that reads no normal maps lights it all";
}

TEST_F(Light2DTest, ASceneWithoutLightsIsFullyLitAndADisabledLightStopsLighting) {
    Put(SolidSprite('w', 16));
    EXPECT_EQ(At(Draw(), {0.5f, 0.5f}), ColorOf('w'));
    // A black light adds nothing, but its presence alone ends the full lighting.
    Ref<Light2D> light = AddLight(LightKind::Global, {}, Color::Black());
    EXPECT_EQ(At(Draw(), {0.5f, 0.5f}), ColorOf('k'));
    light->SetEnabled(false);
    EXPECT_EQ(At(Draw(), {0.5f, 0.5f}), ColorOf('w'));
}

} // namespace
} // namespace Velmora

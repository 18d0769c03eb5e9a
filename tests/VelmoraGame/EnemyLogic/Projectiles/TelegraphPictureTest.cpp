/*
 * Draws the content's templates for straight aiming lines, curved aiming arcs and the area marker
 * in one picture, and checks a few pixels of each. The three stand apart so that their pixels do
 * not mix. The checks use loose brightness limits, since fading lines blend with what lies behind
 * them.
 */
#include "Engine/Rendering/DrawingTest.h"

#include "Engine/Content/Content.h"
#include "Engine/Core/SceneObject.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/EnemyLogic/Projectiles/CurvedProjectileIndicator.h"
#include "VelmoraGame/EnemyLogic/Projectiles/ProjectileIndicator.h"

#include <cstdlib>

namespace Velmora {

using Game::ColorPreset;
using Game::CurvedProjectileIndicator;
using Game::ProjectileIndicator;
using TelegraphPictureTest = DrawingTest;

TEST_F(TelegraphPictureTest, TheTelegraphTemplatesDrawFadingLinesInTheirPresetColours) {
    const Ref<ProjectileIndicator> fan = Instantiate(
        Content::Load<ProjectileIndicator>("templates/enemies/projectile-indicator"), {.position = Vec3(-8, 0, 0)});
    ProjectileIndicator::Parameters straight;
    straight.arc = 60;
    straight.howMany = 3;
    straight.range = 8;
    // An aim time of 0 makes the lines full-grown at once, so the picture can be drawn without
    // waiting.
    straight.prepTime = 0;
    straight.lineWidth = 0.25f;
    straight.preset = ColorPreset::White;
    fan->Run(straight);

    const Ref<CurvedProjectileIndicator> arcs =
        Instantiate(Content::Load<CurvedProjectileIndicator>("templates/enemies/curved-projectile-indicator"),
                    {.position = Vec3(4, -6, 0)});
    CurvedProjectileIndicator::Parameters curved;
    curved.howMany = 2;
    curved.prepTime = 0;
    curved.lineWidth = 0.25f;
    curved.preset = ColorPreset::Red;
    curved.curve.baseControlPoint0 = {0.2f, 0.4f};
    curved.curve.baseControlPoint1 = {0.8f, 0.4f};
    arcs->SetTarget({4, 6, 0});
    arcs->Run(curved);

    const Ref<SceneObject> marker =
        Instantiate(Content::Load<SceneObject>("templates/enemies/area-marker"), {.position = Vec3(-12, -6, 0)});
    marker->SetLocalScale({4, 2, 1});

    const Image picture = Draw();
    if (const char* folder = std::getenv("VELMORA_TEST_SHOTS"))
        picture.WritePng(std::string(folder) + "/telegraphs.png");

    const Pixel middle = At(picture, {-4, 0});
    EXPECT_GT(middle[0], 150) << "the middle line, pale";
    EXPECT_GT(middle[2], 120);
    // Lies 7.7 units along a line whose range is 8, close to where the fading tail begins.
    const Pixel tail = At(picture, {-0.3f, 0});
    EXPECT_LT(tail[0] + tail[1] + tail[2], middle[0] + middle[1] + middle[2] + 0) << "fading toward its end";
    // The fan's lines are 30 degrees apart, so 4 units out the next one passes at a height of
    // about 2.3, and 1.2 falls about midway between the two.
    const Pixel none = At(picture, {-4, 1.2f});
    EXPECT_LT(none[0], 40) << "between the lines";
    // Half way along a cubic curve the two inner control points weigh 3/8 each, 0.75 together.
    // Both lie 0.4 of the 12 units to the side, so the bulge is 3.6 units and the arcs cross y = 0
    // at x = 0.4 and 7.6.
    const Pixel arc = At(picture, {4 - 0.4f * 12 * 0.75f, 0});
    const Pixel otherArc = At(picture, {4 + 0.4f * 12 * 0.75f, 0});
    // Taking the brighter of the two sides means that one visible arc is enough.
    EXPECT_GT(std::max(arc[0], otherArc[0]), 120) << "a red arc bulging to a side";
    EXPECT_LT(std::max(arc[1], otherArc[1]), 110);
    const Pixel rim = At(picture, {-12 + 1.6f, -6});
    EXPECT_GT(rim[0], 120) << "the area marker's rim, stretched to its blast";
    EXPECT_LT(rim[1], 100);
}

} // namespace Velmora

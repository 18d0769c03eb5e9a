/*
 * Loads the walled court scene and checks its wall twice: first the depth and sprite of single
 * pieces, then the pixels of the drawn picture. The second part depends on the first, as it
 * samples the pieces found to be whole and faded.
 */
#include "Engine/Rendering/DrawingTest.h"

#include "Common/Walls/WallElement.h"
#include "Engine/Core/Scenes.h"

namespace Velmora {

using namespace Common;

namespace {

using WalledCourtTest = DrawingTest;

TEST_F(WalledCourtTest, TheCourtsWallsStandInPlaceWithTheirOvergrownAndFadedLooks) {
    Scenes::Load("walled-court");
    Step(2);
    const Ref<SceneObject> wall = Scenes::Find("Stone Wall");
    const auto piece = [&](const char* name) { return wall->Find(name)->GetComponent<WallElement>(); };
    EXPECT_EQ(piece("North 1")->GetObject().LocalPosition().z, 0.5f) << "back pieces stand behind";
    EXPECT_EQ(piece("South 1")->GetObject().LocalPosition().z, 0);
    EXPECT_EQ(piece("South 3")->GetComponent<SpriteRenderer>()->sprite, piece("South 3")->altSprite);
    EXPECT_EQ(piece("South 10")->GetComponent<SpriteRenderer>()->sprite, piece("South 10")->fadedSprite);
    EXPECT_EQ(piece("South 2")->GetComponent<SpriteRenderer>()->sprite, piece("South 2")->baseSprite);

    const Image picture = Draw();
    const Vec2 front = piece("South 2")->Position2D() + Vec2(0.1f, 1.0f);
    // A spot on open ground, away from the sampled wall pieces, that serves as the colour to
    // compare with.
    const Vec2 ground = Vec2(0.5f, -4);
    EXPECT_NE(At(picture, front), At(picture, ground)) << "the wall's front shows over the ground";
    // The faded piece lets every other pixel through: two neighbours of its front differ, where a whole front's would
    // both be stone of one course.
    const Vec2 faded = piece("South 10")->Position2D() + Vec2(0.1f, 0.9f);
    const Vec2 whole = piece("South 2")->Position2D() + Vec2(0.1f, 0.9f);
    // One pixel to the right, at 16 pixels per unit.
    const Vec2 pixel{1.0f / 16, 0};
    // The control: on the whole piece the two neighbours match, so a difference at the same offset
    // on the faded piece comes from the fading.
    EXPECT_EQ(At(picture, whole), At(picture, whole + pixel));
    EXPECT_NE(At(picture, faded), At(picture, faded + pixel));
}

} // namespace
} // namespace Velmora

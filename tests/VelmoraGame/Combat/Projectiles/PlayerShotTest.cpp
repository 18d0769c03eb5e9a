/*
 * Plays the shipped "walk" scene through key presses and checks the three bolts that one tap
 * fires. Their owner is read from their hitboxes, and their headings from how far they move
 * between two moments.
 */
#include "Engine/Input/InputTest.h"

#include "Common/SceneStructure/MonoScene.h"
#include "Engine/Core/Scenes.h"
#include "VelmoraGame/Combat/Hitboxes/KiAttackHitbox.h"
#include "VelmoraGame/Combat/Projectiles/StraightLineProjectile.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora {

using namespace Game;

using PlayerShotTest = InputTest;

TEST_F(PlayerShotTest, TheEmberBurstFansThreeBoltsThatHitAsThePlayers) {
    Scenes::Load("walk");
    Step(3);
    const Ref<PlayerCharacter> player = Common::MonoScene::Current()->GetSceneComponent<PlayerCharacter>();
    // A short walk to the right sets the facing that the fan is centred on.
    Key("rightArrow", true);
    Advance(0.1);
    Key("rightArrow", false);
    Advance(0.5);
    Tap("x");
    Advance(0.2);

    const std::vector<Ref<StraightLineProjectile>> bolts = Scenes::FindAll<StraightLineProjectile>();
    // Later lines index three headings, so another count must end the test here.
    ASSERT_EQ(bolts.size(), 3u);
    std::vector<Vec2> starts;
    for (const Ref<StraightLineProjectile>& bolt : bolts) {
        EXPECT_TRUE(bolt->Traveling());
        const Ref<KiAttackHitbox> hitbox = bolt->GetComponentInChildren<KiAttackHitbox>();
        ASSERT_TRUE(hitbox);
        EXPECT_EQ(hitbox->Player(), player) << "its hits count as the player's";
        starts.push_back(bolt->GetObject().Position2D());
    }
    Advance(0.2);
    std::vector<float> headings;
    for (std::size_t i = 0; i < bolts.size(); ++i)
        headings.push_back(AngleOf(bolts[i]->GetObject().Position2D() - starts[i]));
    // The order in which the bolts were found says nothing about their angle; sorted, the headings
    // read -15, 0 and 15.
    std::ranges::sort(headings);
    // The player faces right, where it walked: the bolts fan over 30 degrees around that.
    EXPECT_NEAR(headings.front(), -15, 3);
    EXPECT_NEAR(headings[1], 0, 3);
    EXPECT_NEAR(headings.back(), 15, 3);
}

} // namespace Velmora

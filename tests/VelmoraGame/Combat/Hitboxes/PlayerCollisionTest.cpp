/*
 * Spawns one collider beneath the player's object and one with no player above it, and checks that
 * the owner lookup finds the player through the first and nothing through the second.
 */
#include "VelmoraGame/Combat/Hitboxes/PlayerCollision.h"

#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"

namespace Velmora::Game {
namespace {

using PlayerCollisionTest = PlayerStatesTest;

TEST_F(PlayerCollisionTest, AColliderUnderThePlayerAnswersAsThePlayerAndItsCounterer) {
    const Ref<SceneObject> shield =
        Spawn(R"({"name": "Shield", "components": {"PlayerCollision": {}}})", Ref<SceneObject>(player->GetObject()));
    const Ref<SceneObject> stray = Spawn(R"({"name": "Stray", "components": {"PlayerCollision": {}}})");
    EXPECT_EQ(Common::InteractionUtils::GetComponentOrOwner<PlayerCharacter>(*shield), player);
    // The expected pointer is cast to the player's ICountererUnit base, so both sides compare as
    // the same pointer type.
    EXPECT_EQ(Common::InteractionUtils::GetComponentOrOwner<ICountererUnit>(*shield).Get(),
              static_cast<ICountererUnit*>(player.Get()));
    EXPECT_FALSE(Common::InteractionUtils::GetComponentOrOwner<PlayerCharacter>(*stray)) << "no player above it";
    EXPECT_FALSE(Common::InteractionUtils::GetComponentOrOwner<ICountererUnit>(*stray));
}

} // namespace
} // namespace Velmora::Game

/*
 * Lets each enemy kind fight a player who does not move and samples, frame by frame, whether it is
 * attacking and whether something that can hit is out. SpawnKind loads a room with a walkable
 * floor, sets up a save slot and returns the enemy after two frames. The loop only gathers counts;
 * the checks after it compare them with the log and the player's health.
 */
#include "Common/Movement/CharacterMovement.h"
#include "Engine/BehaviourTrees/BehaviourTrees.h"
#include "Engine/Core/Scenes.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Hitboxes/HitboxContainer.h"
#include "VelmoraGame/EnemyLogic/Attacks/EnemyAttackGraph.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Projectiles/EnemyChainBall.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatActionState.h"
#include "VelmoraGame/Persistence/PersistenceManager.h"
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"

#include <fmt/format.h>

namespace Velmora::Game {
namespace {

/// The authored enemy kinds, each in a room with a player who stands still.
class EnemyKindsFightTest : public GameTest {
protected:
    // Doubled braces become literal JSON braces. The numbered placeholders take the kind, which
    // completes the template's path, and the distance, which is the enemy's x position with the
    // player left at the origin.
    Ref<Enemy> SpawnKind(const std::string& kind, float distance = 3) {
        AddAsset<Common::CharMovementPresetAsset>("test/walk", R"({"type": "CharMovementPresetAsset"})");
        AddAsset<PlayerConfigs>("test/player-configs", R"({"type": "PlayerConfigs", "DefaultMover": "test/walk",
            "sprint": {"startingMovement": "test/walk", "targetMovement": "test/walk"}})");
        LoadScene(fmt::format(R"([
            {{"name": "Root", "components": {{"MonoScene": {{}}, "SceneStarter": {{}}}}}},
            {{"name": "Room", "components": {{"NavMeshSurface": {{"walkableLayers": ["Default"], "agentRadius": 0.25}}}},
              "children": [{{"name": "Floor", "components": {{"BoxCollider2D": {{"size": [40, 20], "isTrigger": true}}}}}}]}},
            {{"name": "Player", "layer": "Player", "components": {{"Rigidbody2D": {{}}, "CircleCollider2D": {{"radius": 0.3}},
                "StatsHolder": {{}}, "IdTriggerContext": {{}}, "BuffHolder": {{}}, "Health": {{}},
                "PlayerBody": {{"rb": ".:Rigidbody2D", "stats": ".:StatsHolder", "idTrigger": ".:IdTriggerContext",
                    "buffs": ".:BuffHolder", "health": ".:Health"}},
                "PlayerCharacter": {{"configs": "test/player-configs"}}}}}},
            {{"name": "Foe", "template": "templates/enemies/fighters/{0}", "position": [{1}, 0]}}])",
                              kind, distance));
        // Game mode, slot index and the new slot are all set between loading the scene and its
        // first step, so no frame runs without them.
        const Ref<PersistenceManager> persistence = PersistenceManager::Instance();
        persistence->SetGameMode(VelmoraGameMode::Regular);
        persistence->SetActiveSaveSlotIndex(0);
        persistence->CreateNewSaveSlot(0, VelmoraDifficultySetting::Regular);
        Step(2);
        return Scenes::Find("Foe")->GetComponent<Enemy>();
    }
};

TEST_F(EnemyKindsFightTest, EveryKindPlansAnAttackRunsItThroughAndGoesBackToWatching) {
    for (const std::string kind : {"swordsman", "thrower", "chainball", "boss"}) {
        SCOPED_TRACE(kind);
        const Ref<Enemy> enemy = SpawnKind(kind);
        ASSERT_TRUE(enemy);
        EnemyImpl& impl = enemy->Impl();
        const Ref<Health> health = Scenes::Find("Player")->GetComponent<Health>();
        // Read before the first sampled frame, as the mark the final health must fall below.
        const int fullHealth = health->Current();
        int attacking = 0;
        int volumeFrames = 0;
        // Six seconds at 60 frames each, 360 samples in all.
        for (int frame = 0; frame < 6 * 60; ++frame) {
            Step();
            // The state is fetched again each frame because the enemy moves between states while
            // the loop runs.
            if (std::dynamic_pointer_cast<EnemyCombatActionState>(impl.CurrentState()))
                ++attacking;
            // Each open volume adds one per frame, so two at once count twice and only zero
            // against more than zero carries meaning. The stun hitbox is left out because it does
            // not belong to an attack.
            for (const Ref<CounterableHitbox>& volume : impl.Body().hitboxContainer->AllHitboxes())
                if (!volume->isStunHitbox && volume->GetObject().IsActive())
                    ++volumeFrames;
            // A chain ball that is out is an attack volume of its own.
            if (impl.ActiveBall())
                ++volumeFrames;
        }
        // The text stops before the action's name, so whichever action a kind picks is counted.
        EXPECT_GE(Logged("Chose Action "), 2);
        // More than 30 frames is over half a second in the action state, so a brief visit would
        // not pass.
        EXPECT_GT(attacking, 30);
        // The comparison works both ways: the other kinds must open a volume at some point, and
        // the thrower must never do so.
        EXPECT_EQ(volumeFrames > 0, kind != "thrower") << "the thrower hits with its knives alone";
        EXPECT_LT(health->Current(), fullHealth) << "the player who stood still was hit";
        // Fails only when all 360 frames were spent attacking and the enemy still is. One caught
        // in a later attack at the end passes, because it left the state in between. The 360 has
        // to follow the length of the loop above.
        EXPECT_FALSE(std::dynamic_pointer_cast<EnemyCombatActionState>(impl.CurrentState()) && attacking == 360);
    }
}

} // namespace
} // namespace Velmora::Game

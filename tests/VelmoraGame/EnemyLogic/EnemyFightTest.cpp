/*
 * Plays one whole fight against the swordsman from the content, from its first attack to its
 * removal. The test waits for the attack, then repeats a round for each point of stance health:
 * wear down the endurance, check the stun, land a counter and finish it. The order within a round
 * matters, because the counter is tried only on a stunned enemy and the health is read only after
 * the counter has finished. Waiting loops have a frame limit, so a stuck fight fails an
 * expectation and does not hang.
 */
#include "Engine/Core/Scenes.h"
#include "Support/GameTest.h"
#include "VelmoraGame/Combat/Hitboxes/CounterContext.h"
#include "VelmoraGame/Combat/Hitboxes/KiAttackHitbox.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/EnemyLogic/Enemy.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyImpl.h"
#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceInstance.h"
#include "VelmoraGame/EnemyLogic/StateMachine/EnemyState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyDefeatedState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStunnedState.h"
#include "VelmoraGame/PlayerLogic/PlayerCharacter.h"

namespace Velmora::Game {
namespace {

/// The swordsman of the content, on a walkable floor beside the player.
class EnemyFightTest : public GameTest {
protected:
    void SetUp() override {
        // Player and swordsman come from their templates, so the fight also covers what those
        // templates contain.
        LoadScene(R"([{"name": "Root", "components": {"IngameScene": {}, "SceneStarter": {}}},
            {"name": "Room", "components": {"NavMeshSurface": {"walkableLayers": ["Default"], "agentRadius": 0.25}},
                "children": [{"name": "Floor", "components": {"BoxCollider2D": {"size": [40, 20], "isTrigger": true}}}]},
            {"name": "Player", "template": "templates/player"},
            {"name": "Swordsman", "template": "templates/enemies/swordsman", "position": [3, 0],
                "components": {"Enemy": {"Configs": "enemies/swordsman/config"}}}])");
        player = Scenes::Find("Player")->GetComponent<PlayerCharacter>();
        enemy = Scenes::Find("Swordsman")->GetComponent<Enemy>();
        // Two frames pass before a test reads the enemy's state.
        Step(2);
    }
    EnemyImpl& Impl() const { return enemy->Impl(); }
    /// Hits the swordsman with a slash of the player's until its endurance gives way.
    void WearDown() {
        // With an impact of 0 and a base damage of 1, the endurance is worn down over repeated
        // hits.
        const Ref<KiAttackHitbox> slash = Spawn<KiAttackHitbox>(
            R"({"name": "Slash", "components": {"KiAttackHitbox": {"baseDamage": 1, "impact": 0, "mode": "Impact"}}})");
        // Stops as soon as the stun is reached, and does nothing if the enemy is already stunned.
        // After 300 frames it gives up without an error; the caller's check of the state reports
        // that case.
        for (int frame = 0; frame < 300 && !Impl().Body().enduranceStamina->IsStunned(); ++frame) {
            // The hit is handed over directly, so it does not depend on where the slash and the
            // swordsman are.
            Impl().OnEnduranceHit(slash);
            Step();
        }
    }

    Ref<PlayerCharacter> player;
    Ref<Enemy> enemy;
};

TEST_F(EnemyFightTest, TheSwordsmanEngagesAttacksAndIsWornDownCounteredAndDefeated) {
    for (int frame = 0; frame < 600 && !Impl().HasAttackedInStance; ++frame)
        Step();
    EXPECT_TRUE(Impl().HasAttackedInStance) << "it attacks a player standing beside it";
    // Read once before the rounds as the fixed starting value, because each counter lowers the
    // current one.
    const int health = Impl().StancesCurrentHealth();
    ASSERT_GT(health, 0);
    for (int counter = 0; counter < health; ++counter) {
        WearDown();
        // Ends the test here if the stun did not come, since a counter would then say nothing
        // about the health.
        ASSERT_TRUE(std::dynamic_pointer_cast<EnemyStunnedState>(Impl().CurrentState()))
            << Impl().CurrentStateDebugName();
        const std::shared_ptr<CounterContext> context = enemy->OnCounterHitBy(*player, false);
        ASSERT_TRUE(context->succeeded);
        context->FinishCounter();
        // One counter costs one point: a starting health of 2 would read 1 after the first round
        // and 0 after the second.
        EXPECT_EQ(Impl().StancesCurrentHealth(), health - counter - 1);
        // Gives the enemy time to leave the countered state before the next round wears it down
        // again.
        Advance(2);
    }
    EXPECT_TRUE(enemy->WasDefeated());
    Advance(6);
    // The reference turns false once its object is gone, so the enemy must not be used after this
    // point.
    EXPECT_FALSE(enemy) << "the defeated swordsman flees and is removed";
}

} // namespace
} // namespace Velmora::Game

/*
 * Checks the behaviours that act on enemies hit by a ki attack: pulling them at the shoot
 * keyframe, staggering them on the hit and spawning an object on them. Two state machines take
 * part. The player's action state runs the attack and is told of the hits by hand, and the enemy's
 * state shows the outcome, changing from combat idle to a stagger state whose direction, distance
 * and duration are then read.
 */
#include "VelmoraGame/PlayerLogic/AttackBehaviours/CombatBehaviours.h"

#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "VelmoraGame/Combat/Hitboxes/EnemyHurtbox.h"
#include "VelmoraGame/EnemyLogic/EnemyCoreTest.h"
#include "VelmoraGame/EnemyLogic/States/EnemyCombatIdleState.h"
#include "VelmoraGame/EnemyLogic/States/EnemyStaggerState.h"
#include "VelmoraGame/PlayerLogic/AttackBehaviours/AttackBehaviourNode.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/States/KiAttackState.h"

#include <optional>

namespace Velmora::Game {
namespace {

/// The test enemy at (4, 0) with two hurtboxes, in combat; the player at the origin with its "throw" pivot; and a
/// graph of the behaviours that act on the enemies an attack hits.
class EnemyHitBehavioursTest : public EnemyCoreTest {
protected:
    void SetUp() override {
        EnemyCoreTest::SetUp();
        AddFile("templates/test-spark.json", R"({"name": "Spark"})");
        graph = AddAsset<PlayerActionSetGraph>("test/hit-behaviours", R"({"type": "PlayerActionSetGraph",
            "_id": "hit-behaviours", "nodes": {
                "hits": {"type": "RegisterAttackHitsBehaviour"},
                "pull": {"type": "PullHitEnemiesOnKeyframe", "stopDistance": 0.5},
                "short-pull": {"type": "PullHitEnemiesOnKeyframe", "pullMax": 2, "overrideSpeed": true,
                               "stunDuration": 0.4},
                "close-pull": {"type": "PullHitEnemiesOnKeyframe", "stopDistance": 4.2},
                "stagger": {"type": "StaggerEnemyOnHit", "power": 3, "duration": 0.7},
                "spawn": {"type": "SpawnObjectOnHit", "template": "templates/test-spark"}
            }})");
        // The stagger node's power of 3 is above the impact armor of 2 given here, and the stagger
        // test relies on the hit getting through.
        SpawnEnemy({.stances = {R"("enduranceStamina": 10, "impactArmor": 2)"}});
        // Both hurtboxes are children of one enemy, so hits on different volumes land on the same
        // target. In the format string doubled braces come out as single ones, and the lone pair
        // takes the name.
        for (const char* name : {"Hurtbox", "Shield"})
            hurtboxes.push_back(
                Spawn<EnemyHurtbox>(fmt::format(R"({{"name": "{}", "components": {{"EnemyHurtbox": {{}}}}}})", name),
                                    Ref<SceneObject>(enemy->GetObject())));
        player->Body()->pivots.Add("throw", SceneObject::Create("throw", Ref<SceneObject>(player->GetObject())));
        Enter<EnemyCombatIdleState>();
    }
    template <class T>
    T* Node(const std::string& name) {
        return Common::NodeGraphExtensions::FindNode<T>(*graph, [&](const T& node) { return node.Name() == name; });
    }
    std::shared_ptr<KiAttackState> Attack(std::vector<AttackBehaviourNode*> behaviours) {
        auto state = std::make_shared<KiAttackState>(Vec2(1, 0), KiAttack{}, std::move(behaviours));
        // Enter drives the enemy in this fixture, so the attack is entered from the player's
        // current action state instead.
        player->Impl().ActionState()->ExitTo(state);
        return state;
    }

    PlayerActionSetGraph* graph = nullptr;
    std::vector<Ref<EnemyHurtbox>> hurtboxes;
};

TEST_F(EnemyHitBehavioursTest, TheEnemiesHitArePulledTowardThePivotAtTheShootKeyframe) {
    // The speed is empty when the node has no override. With the enemy 4 units off, pull gives 4 -
    // 0.5 = 3.5, short-pull is cut to its limit of 2, and close-pull would give 4 - 4.2 = -0.2 and
    // so ends at 0.01.
    struct Case {
        const char* node;
        float distance;
        float stun;
        std::optional<float> speed;
    };
    // From 4 units away: less the stop distance, at most the pull's limit, and never under 0.01.
    for (const Case& c : {Case{"pull", 3.5f, 1, std::nullopt}, Case{"short-pull", 2, 0.4f, 20.0f},
                          Case{"close-pull", 0.01f, 1, std::nullopt}}) {
        SCOPED_TRACE(c.node);
        const auto attack = Attack({Node<RegisterAttackHitsBehaviour>("hits"), Node<PullHitEnemiesOnKeyframe>(c.node)});
        // Three hits on two hurtboxes are still one enemy, and the checks below expect one
        // ordinary pull, not distances added up.
        attack->OnAttackVolumeHit(hurtboxes[0]);
        attack->OnAttackVolumeHit(hurtboxes[1]);
        attack->OnAttackVolumeHit(hurtboxes[0]);
        EXPECT_TRUE(StateAs<EnemyCombatIdleState>()) << "hits alone pull nothing";
        // The fighting enemy steps toward the player; the pull is measured from where it stands at the keyframe.
        enemy->GetObject().SetPosition({4, 0, 0.5f});
        // The z of 0.5 set above has to stay out of the distance. Counting it, the enemy would be
        // about 4.03 away and the first case would pull 3.53 instead of 3.5.
        player->OnShootKeyframe();
        const auto pulled = StateAs<EnemyStaggerState>();
        ASSERT_TRUE(pulled);
        EXPECT_NEAR(pulled->Direction().x, -1, 1e-5);
        EXPECT_NEAR(pulled->Direction().y, 0, 1e-5);
        EXPECT_NEAR(pulled->Distance(), c.distance, 1e-4);
        EXPECT_FLOAT_EQ(pulled->Stagger(), c.stun);
        EXPECT_EQ(pulled->SpeedOverride(), c.speed);
        // Back to combat idle, since the next case first checks that its hits alone leave the
        // enemy there.
        Enter<EnemyCombatIdleState>();
    }
}

TEST_F(EnemyHitBehavioursTest, EachHitStaggersTheEnemyAndSpawnsOnItOnlyThroughItsBehaviours) {
    // The baseline: with no behaviours attached, a hit neither changes the enemy's state nor
    // spawns anything.
    Attack({})->OnAttackVolumeHit(hurtboxes[0]);
    EXPECT_TRUE(StateAs<EnemyCombatIdleState>());
    EXPECT_FALSE(enemy->GetObject().Find("Spark"));

    // The hit is reported on a child hurtbox, yet the stagger and the spark go to the enemy that
    // owns it. Both act at the hit, with no keyframe or step in between.
    Attack({Node<StaggerEnemyOnHit>("stagger"), Node<SpawnObjectOnHit>("spawn")})->OnAttackVolumeHit(hurtboxes[1]);
    const auto staggered = StateAs<EnemyStaggerState>();
    ASSERT_TRUE(staggered);
    EXPECT_FLOAT_EQ(staggered->Stagger(), 0.7f);
    EXPECT_TRUE(enemy->GetObject().Find("Spark")) << "spawned as a child of the enemy hit";
}

} // namespace
} // namespace Velmora::Game

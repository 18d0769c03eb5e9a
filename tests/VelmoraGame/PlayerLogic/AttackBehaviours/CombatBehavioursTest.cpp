/*
 * Checks three kinds of combat behaviour on a ki attack: the shield that blocks a counterable
 * volume, the projectile fan, and the nodes that replace projectile parameters. The shield puts up
 * its block as the attack starts and reacts when the attacker's volume is triggered, while the
 * shots are expected once the player's shoot keyframe is called. Results are read back from the
 * controller's blackboard, the player's pivots and the projectiles found in the scene.
 */
#include "VelmoraGame/PlayerLogic/AttackBehaviours/CombatBehaviours.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/NodeGraphs/NodeGraphExtensions.h"
#include "VelmoraGame/Combat/Health.h"
#include "VelmoraGame/Combat/Hitboxes/CombatProbes.h"
#include "VelmoraGame/Combat/Hitboxes/CounterableHitbox.h"
#include "VelmoraGame/Combat/Hitboxes/KiAttackHitbox.h"
#include "VelmoraGame/Combat/Projectiles/StraightLineProjectile.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionsController.h"
#include "VelmoraGame/PlayerLogic/States/KiAttackState.h"
#include "VelmoraGame/PlayerLogic/States/PlayerStatesTest.h"

#include <cmath>

namespace Velmora::Game {
namespace {

/// A player with pivots, an attacker to its right, a shot template and a graph of the combat behaviours.
class CombatBehavioursTest : public PlayerStatesTest {
protected:
    void SetUp() override {
        PlayerStatesTest::SetUp();
        PlayerBody& body = *player->Body();
        for (const char* pivot : {"throw", "center", "shield-contacts"})
            body.pivots.Add(pivot, SceneObject::Create(pivot, Ref<SceneObject>(player->GetObject())));
        // The hitbox sits on a child of the shot, so it is reached by a search through the
        // children. The speed of 5 is the value the replacement test compares against.
        AddFile("templates/test-shot.json", R"({"name": "Shot", "components": {
            "Rigidbody2D": {"bodyType": "Kinematic"}, "CircleCollider2D": {"isTrigger": true},
            "StraightLineProjectile": {"speed": 5}},
            "children": [{"name": "Volume", "components": {"KiAttackHitbox": {"mode": "Projectile"}}}]})");
        graph = AddAsset<PlayerActionSetGraph>("test/combat-behaviours", R"({"type": "PlayerActionSetGraph",
            "_id": "combat-behaviours", "nodes": {
                "shield": {"type": "ShieldAttackBehaviour"},
                "fan": {"type": "ShootProjectileAttackBehaviour", "shootingParameters": {
                    "projectile": "templates/test-shot", "projectileCount": 3, "arc": 60,
                    "sharedHitsTable": "volley"}}
            }})");
        // The attacker stands two units along x from the player, which gives the block a plain
        // direction to face, (1, 0).
        volume = Spawn<CounterableHitbox>(R"({"name": "Attacker", "position": [2, 0],
            "components": {"ProbeCounterable": {}}, "children": [{"components": {"CounterableHitbox": {}}}]})");
        unit = volume->GetComponentInParent<ProbeCounterable>();
    }
    template <class T>
    T* Node(const std::string& name) {
        return Common::NodeGraphExtensions::FindNode<T>(*graph, [&](const T& node) { return node.Name() == name; });
    }
    std::shared_ptr<KiAttackState> Attack(std::vector<AttackBehaviourNode*> behaviours) {
        Enter(std::make_shared<KiAttackState>(Vec2(1, 0), KiAttack{}, std::move(behaviours)));
        return StateAs<KiAttackState>();
    }
    PlayerActionsController& Actions() { return *Controller().ActionsController(); }

    PlayerActionSetGraph* graph = nullptr;
    Ref<CounterableHitbox> volume;
    Ref<ProbeCounterable> unit;
};

TEST_F(CombatBehavioursTest, AShieldBlocksMarksTheBlockFacesTheAttackerAndOutlastsItsEnd) {
    const auto attack = Attack({Node<ShieldAttackBehaviour>("shield")});
    EXPECT_TRUE(player->HasBlock());
    // Having a block up and having blocked are separate: the flag on the blackboard stays false
    // until a volume is triggered.
    EXPECT_FALSE(Actions().BlackboardBool("blocked"));
    // The volume is triggered directly with the player as the countering unit, so no overlap in
    // the physics is needed, and the effects are checked before a frame passes.
    volume->OnTriggered(Ref<ICountererUnit>(player.Get()));
    EXPECT_TRUE(Actions().BlackboardBool("blocked"));
    EXPECT_TRUE(attack->CancelDisabled());
    EXPECT_TRUE(volume->HasHit()) << "a block spends the volume like a hit";
    const Vec3 contacts = player->Body()->GetPivot("shield-contacts")->Position();
    EXPECT_NEAR(contacts.x, 1, 1e-5) << "one unit from the centre, toward the attacker";
    EXPECT_NEAR(contacts.y, 0, 1e-5);
    // The extension runs out with time: still wanted in the frame of the block, finished 13 steps
    // later. It is the node that answers, not the attack state.
    EXPECT_TRUE(Node<ShieldAttackBehaviour>("shield")->ExtendState());
    Step(13);
    EXPECT_FALSE(Node<ShieldAttackBehaviour>("shield")->ExtendState());
}

TEST_F(CombatBehavioursTest, AFanOfShotsSpreadsAcrossItsArcAsThePlayersWithOneSharedHitsTable) {
    Attack({Node<ShootProjectileAttackBehaviour>("fan")});
    // The shots are expected from this call itself, with no step between it and the search.
    player->OnShootKeyframe();
    const std::vector<Ref<StraightLineProjectile>> shots = Scenes::FindAll<StraightLineProjectile>();
    ASSERT_EQ(shots.size(), 3u);
    std::vector<float> angles;
    const KiAttackHitbox* first = nullptr;
    for (const Ref<StraightLineProjectile>& shot : shots) {
        const Vec2 velocity = shot->GetComponent<Rigidbody2D>()->Velocity();
        // 57.29578 turns radians into degrees. Rounding to whole degrees removes the float error
        // so that the exact comparison below can hold, and a -0 left by rounding still equals 0.
        angles.push_back(std::round(std::atan2(velocity.y, velocity.x) * 57.29578f));
        // Inactive objects are included, so the hitbox is found whether or not its volume is
        // switched on.
        const Ref<KiAttackHitbox> hitbox = shot->GetComponentInChildren<KiAttackHitbox>(Inactive::Include);
        EXPECT_EQ(hitbox->Player(), player);
        // The first shot's table is the reference for the others. Comparing addresses shows one
        // shared object, where comparing contents could pass for separate empty tables.
        if (!first)
            first = hitbox.Get();
        EXPECT_EQ(&hitbox->HitsTable(), &first->HitsTable()) << "the volley's volumes share one table";
    }
    // The order in which the scene returns the shots is not part of the check, so the angles are
    // sorted. Three shots over 60 degrees leave two gaps of 60 / 2 = 30, with the outer shots on
    // the edges of the arc.
    std::sort(angles.begin(), angles.end());
    EXPECT_EQ(angles, (std::vector<float>{-30, 0, 30}));
}

TEST_F(CombatBehavioursTest, AProjectileParameterIsReplacedOnlyWhileItsConditionHolds) {
    const auto* swift = AddAsset<Common::FlagVariable>(
        "test/swift-shots", R"({"type": "FlagVariable", "_id": "swift-shots", "scope": "Game"})");
    graph = AddAsset<PlayerActionSetGraph>("test/replaced-shots", R"({"type": "PlayerActionSetGraph",
        "_id": "replaced-shots", "nodes": {
            "fan": {"type": "ShootProjectileAttackBehaviour", "shootingParameters": {
                "projectile": "templates/test-shot", "projectileCount": 1}},
            "swift": {"type": "FlagVariableNode", "variable": "test/swift-shots"},
            "fast": {"type": "ReplaceProjectileParameter", "parameter": "Speed", "floatValue": 9, "triggerCondition": "swift"},
            "big": {"type": "ReplaceProjectileParameter", "parameter": "Scale", "floatValue": 2, "triggerCondition": "swift"},
            "unbound": {"type": "ReplaceProjectileParameter", "parameter": "Speed", "floatValue": 1}
        }})");
    // One round: remove the shots of the round before, attack with the four nodes and fire. The
    // step after Destroy lets the removal take effect, otherwise an old shot could be counted or
    // returned in place of the new one. Shots from an earlier round are gone after this, so their
    // checks have to come before the next call.
    const auto shoot = [&] {
        for (const Ref<StraightLineProjectile>& old : Scenes::FindAll<StraightLineProjectile>())
            old->GetObject().Destroy();
        Step();
        // The unbound node would set the speed to 1 if it acted; the speed of 5 in the first round
        // shows that it does not.
        Attack({Node<ShootProjectileAttackBehaviour>("fan"), Node<ReplaceProjectileParameter>("fast"),
                Node<ReplaceProjectileParameter>("big"), Node<ReplaceProjectileParameter>("unbound")});
        player->OnShootKeyframe();
        const std::vector<Ref<StraightLineProjectile>> shots = Scenes::FindAll<StraightLineProjectile>();
        EXPECT_EQ(shots.size(), 1u);
        return shots.front();
    };
    const Ref<StraightLineProjectile> plain = shoot();
    EXPECT_EQ(plain->Speed(), 5) << "the condition is down, and no condition changes nothing";
    EXPECT_EQ(plain->GetObject().LocalScale(), Vec3(1));
    // The flag is raised between two attacks, and the nodes follow it at the next one without
    // being rebuilt. The speed goes from 5 to 9, so the value replaces the template's; adding
    // would give 14 and multiplying 45.
    swift->Raise();
    const Ref<StraightLineProjectile> fast = shoot();
    EXPECT_EQ(fast->Speed(), 9);
    EXPECT_EQ(fast->GetObject().LocalScale(), Vec3(2)) << "scaled until its smallest side is the value";
}

} // namespace
} // namespace Velmora::Game

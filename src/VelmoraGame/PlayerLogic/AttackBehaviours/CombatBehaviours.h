#pragma once

#include "Common/Timers/Stopwatch.h"
#include "VelmoraGame/PlayerLogic/AttackBehaviours/AttackBehaviourNode.h"

#include <string>

namespace Velmora {
class SceneObject;
}

namespace Velmora::Game {

class Enemy;

/// How PullHitEnemiesOnKeyframe pulls.
enum class PullMode { PullToPivot = 0 };
VELMORA_ENUM(PullMode, PullToPivot);

/// At the shoot keyframe, pulls every enemy that the attack's hits list names toward a pivot of the player's body.
class PullHitEnemiesOnKeyframe final : public AttackBehaviourNode {
public:
    /// Pulled distances stay within [MinPull, pullMax].
    static constexpr float MinPull = 0.01f;

    PullMode mode = PullMode::PullToPivot;
    /// The hits list that RegisterAttackHitsBehaviour keeps.
    std::string varId = "hits";
    int power = 3;
    float stunDuration = 1;
    /// How far from the pivot a pulled enemy stops.
    float stopDistance = 0.5f;
    float pullMax = 99;
    bool overrideSpeed = false;
    float speedOverrideValue = 20;
    std::string targetPivot = "throw";

    void OnShootKeyframe(AttackBehaviourContext& context) override;

private:
    VELMORA_DESCRIBED;
};

enum class ReplacedProjectileParameter { Range = 0, Scale = 1, Speed = 2 };
VELMORA_ENUM(ReplacedProjectileParameter, Range, Scale, Speed);

/// Changes one parameter of every projectile the attack spawns, while a connected condition holds. Without a
/// condition it changes nothing.
class ReplaceProjectileParameter final : public ConditionalAttackBehaviour {
public:
    ReplacedProjectileParameter parameter = ReplacedProjectileParameter::Range;
    float floatValue = 0;

    /// Throws ContentError for a projectile that has no such parameter.
    void OnProjectileSpawned(AttackBehaviourContext& context) override;

private:
    VELMORA_DESCRIBED;
};

/// Turns the attack into a shield: enemy attack volumes that touch the player are blocked, the attack lasts a little
/// past each block, and the attacker behind a blocked melee volume is knocked back.
class ShieldAttackBehaviour final : public AttackBehaviourNode {
public:
    /// The actions blackboard's flag that a follow-up action checks.
    std::string counterVarId = "blocked";
    std::string blockedTriggerId = "shield-block";
    int knockbackPower = 3;
    float knockbackDistance = 0.5f;
    float stunDuration = 0.5f;
    float knockbackDelay = 0.2f;
    /// Seconds the attack outlasts its last block.
    float blockExtension = 0.2f;
    bool disableCancel = true;

    bool IsBlocking() const override { return true; }
    bool ExtendState() const override { return lastBlock_.ElapsedSeconds() < blockExtension; }
    void OnAttackBegin(AttackBehaviourContext& context) override;
    void OnHitBlocked(AttackBehaviourContext& context) override;

private:
    VELMORA_DESCRIBED;

    /// One attack runs at a time, so the node keeps the time of the running attack's last block.
    Common::Stopwatch lastBlock_ = Common::Stopwatch::CreateWithInfiniteElapsed();
};

/// At the shoot keyframe, shoots its own projectiles, fanned across their arc.
class ShootProjectileAttackBehaviour final : public AttackBehaviourNode {
public:
    ShootingAttackConfigs shootingParameters;

    void OnShootKeyframe(AttackBehaviourContext& context) override;

private:
    VELMORA_DESCRIBED;
};

enum class SpawnPlace { Enemy = 0 };
VELMORA_ENUM(SpawnPlace, Enemy);

/// Spawns an object on every enemy the attack hits, as a child of the enemy.
class SpawnObjectOnHit final : public AttackBehaviourNode {
public:
    SpawnPlace whereToSpawn = SpawnPlace::Enemy;
    const SceneObject* templateObject = nullptr;

    void OnAttackHit(AttackBehaviourContext& context) override;

private:
    VELMORA_DESCRIBED;
};

/// Staggers every enemy the attack hits.
class StaggerEnemyOnHit final : public AttackBehaviourNode {
public:
    int power = 2;
    float duration = 1;

    void OnAttackHit(AttackBehaviourContext& context) override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game

#pragma once

#include "Engine/Content/Asset.h"
#include "Engine/Core/Curve.h"
#include "VelmoraGame/PlayerLogic/ChargeAttackRunner.h"

#include <string>
#include <vector>

namespace Velmora::Common {
class CharMovementPresetAsset;
class FlagVariable;
class FloatVariable;
} // namespace Velmora::Common

namespace Velmora::Game {

class KnockbackPreset;
class ProjectileBase;
class PlayerActionSetGraph;

/// How the sprint builds up from its starting movement to its target one, and what it costs.
struct SprintParameters {
    float timeToTarget = 2;
    float totalCostToTarget = 40;
    float targetCostPerSecond = 5;
    float toleranceTime = 0.5f;
    float animationSpeedMultiplier = 1.5f;
    const Common::CharMovementPresetAsset* startingMovement = nullptr;
    const Common::CharMovementPresetAsset* targetMovement = nullptr;

    float BuildUpCostPerSecond() const { return totalCostToTarget / timeToTarget; }
};

/// The parameters of one dash.
struct DashConfigs {
    float dashDistance = 3;
    float recoverInvicibility = 0.3f;
    float recoverTime = 1.2f;
    float dashVel = 10;
    float driftVel = 2;
    /// Seconds of a dash without direction.
    float stillDashTime = 0.2f;
    std::vector<std::string> startTriggers;
    /// The dash's counter tags.
    std::vector<std::string> tags;
};

/// The parameters of one attack. The attack state works on a copy, which its behaviours may change.
struct KiAttack {
    bool waitForAnimation = false;
    bool stopOnHit = true;
    bool requireDirection = true;
    bool isFinisher = false;
    std::string animation;
    float dashDistance = 3;
    float recoverTime = 1.2f;
    float recoverCancelTime = 0.1f;
    float keyframeTime = 0.5f;
    float dashDelay = 0;
    float dashVel = 10;
    bool useDashCurve = false;
    AnimationCurve dashCurve = AnimationCurve::Linear(0, 0, 1, 1);
    std::string startId;
    std::string hitId;
    std::string keyframeId;
    float finisherValue = 0;

    KiAttack Copy() const { return *this; }
};

class KiAttackAsset final : public Asset {
public:
    KiAttack attack;
};

/// How one shot throws its projectiles.
struct ShootingAttackConfigs {
    /// The template of each shot.
    const ProjectileBase* projectile = nullptr;
    std::string pivot = "throw";
    int projectileCount = 1;
    /// Degrees over which several projectiles spread.
    float arc = 60;
    float directionOffset = 0;
    /// When set, the name of the enemy set that one shot's projectiles share as their hits table.
    std::string sharedHitsTable;

    ShootingAttackConfigs Copy() const { return *this; }
};

/// The player's tuning.
class PlayerConfigs final : public Asset {
public:
    const Common::CharMovementPresetAsset* DefaultMover = nullptr;
    SprintParameters sprint;
    float staminaBase = 100;
    float staminaIncrease = 25;
    float staminaHitFill = 20;
    float energyTookDamageFill = 0.25f;
    float energyHitFill = 0.75f;
    float energyHitFillPerfect = 1.5f;
    float energyHitFillStun = 0.3333334f;
    float energyHitFillProjectile = 0.25f;
    int healthIncrease = 1;
    int manaBase = 3;
    int manaIncrease = 1;
    float comboResetTime = 0.5f;
    bool globalAttackToDashCancel = false;
    /// The action-set graphs every player has, before the unlocked ones.
    std::vector<const PlayerActionSetGraph*> startingActions;
    ChargeAttackRunner::Settings chargeSettings;
    float HitKnockbackTime = 1;
    float HitStunTime = 1.25f;
    float HitKnockbackDistance = 1;
    /// The knockback of a hit whose volume gives none.
    const KnockbackPreset* defaultKnockback = nullptr;
    float HitInvulnerableTime = 2;
    float shoveDelay = 0.1f;
    float aimAssistMaxAngle = 15;
    float aimAssistMaxDistance = 4;
    float MinShoveInterval = 2;
    float shoveSpeed = 6;
    float itemUseTime = 0;
    const Common::FlagVariable* hasControlVariable = nullptr;
    const Common::FlagVariable* isFreeVariable = nullptr;
    const Common::FlagVariable* hasEncounterVariable = nullptr;
    const Common::FlagVariable* perfectDisarmEnabledVariable = nullptr;
    const Common::FlagVariable* projectileMaxStaminaRecoverVariable = nullptr;
    const Common::FlagVariable* stillDisarmEnabledVariable = nullptr;
    const Common::FlagVariable* isInCombatVariable = nullptr;
    const Common::FloatVariable* lastHitVariable = nullptr;

    /// The speed cap of the default movement.
    float MoveSpeed() const;
};

} // namespace Velmora::Game

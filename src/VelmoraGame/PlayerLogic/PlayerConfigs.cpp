/*
 * Describes the player's tuning types to the content system, tying a string name to each described
 * member, and derives the default movement speed. The smaller structs have descriptions of their
 * own, and PlayerConfigs holds some of them by value or through assets. A member added to one of
 * these types stays out of its description until it gets a line here.
 */
#include "VelmoraGame/PlayerLogic/PlayerConfigs.h"

#include "Common/Blackboards/BlackboardVariables.h"
#include "Common/Movement/CharacterMovement.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Combat/KnockbackPreset.h"
#include "VelmoraGame/Combat/Projectiles/ProjectileBase.h"
#include "VelmoraGame/PlayerLogic/PlayerActions/Core/PlayerActionSetGraph.h"

namespace Velmora::Game {

// Gives 0 when no default mover is set. It looks only at the mover in these configs, so a mover
// from an override preset, which PlayerController::DefaultMover() returns instead, does not change
// the result.
float PlayerConfigs::MoveSpeed() const {
    return DefaultMover ? DefaultMover->frictionSettings.speedCap : 0;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::DashConfigs;
using Game::KiAttack;
using Game::KiAttackAsset;
using Game::PlayerConfigs;
using Game::ShootingAttackConfigs;
using Game::SprintParameters;

// The build-up cost per second is not a field but is worked out from two of them: with the
// defaults, 40 over 2 seconds gives 20 per second, against 5 once the target movement is reached.
// timeToTarget is the divisor there, so it must not be 0.
VELMORA_TYPE(SprintParameters) {
    type.Field("timeToTarget", &SprintParameters::timeToTarget);
    type.Field("totalCostToTarget", &SprintParameters::totalCostToTarget);
    type.Field("targetCostPerSecond", &SprintParameters::targetCostPerSecond);
    type.Field("toleranceTime", &SprintParameters::toleranceTime);
    type.Field("animationSpeedMultiplier", &SprintParameters::animationSpeedMultiplier);
    type.Field("startingMovement", &SprintParameters::startingMovement);
    type.Field("targetMovement", &SprintParameters::targetMovement);
}

VELMORA_TYPE(DashConfigs) {
    type.Field("dashDistance", &DashConfigs::dashDistance);
    type.Field("recoverInvicibility", &DashConfigs::recoverInvicibility);
    type.Field("recoverTime", &DashConfigs::recoverTime);
    type.Field("dashVel", &DashConfigs::dashVel);
    type.Field("driftVel", &DashConfigs::driftVel);
    type.Field("stillDashTime", &DashConfigs::stillDashTime);
    type.Field("startTriggers", &DashConfigs::startTriggers);
    type.Field("tags", &DashConfigs::tags);
}

// The attack state works on a Copy() of this struct, so changes made during one attack do not
// reach the content. Copy() takes in a new member by itself, but the description here does not.
VELMORA_TYPE(KiAttack) {
    type.Field("waitForAnimation", &KiAttack::waitForAnimation);
    type.Field("stopOnHit", &KiAttack::stopOnHit);
    type.Field("requireDirection", &KiAttack::requireDirection);
    type.Field("isFinisher", &KiAttack::isFinisher);
    type.Field("animation", &KiAttack::animation);
    type.Field("dashDistance", &KiAttack::dashDistance);
    type.Field("recoverTime", &KiAttack::recoverTime);
    type.Field("recoverCancelTime", &KiAttack::recoverCancelTime);
    type.Field("keyframeTime", &KiAttack::keyframeTime);
    type.Field("dashDelay", &KiAttack::dashDelay);
    type.Field("dashVel", &KiAttack::dashVel);
    type.Field("useDashCurve", &KiAttack::useDashCurve);
    // The default curve is a straight line from (0, 0) to (1, 1), so 0.25 gives 0.25 until content
    // supplies another shape.
    type.Field("dashCurve", &KiAttack::dashCurve);
    type.Field("startId", &KiAttack::startId);
    type.Field("hitId", &KiAttack::hitId);
    type.Field("keyframeId", &KiAttack::keyframeId);
    type.Field("finisherValue", &KiAttack::finisherValue);
}

// KiAttack is a plain struct. This asset wraps one, so that an attack can be a piece of content of
// its own.
VELMORA_TYPE(KiAttackAsset, Asset) {
    type.Field("attack", &KiAttackAsset::attack);
}

// Copies of these settings share one projectile template, because Copy() copies the pointer and
// not the projectile. The pivot is held as a name, not as a reference to an object.
VELMORA_TYPE(ShootingAttackConfigs) {
    type.Field("projectile", &ShootingAttackConfigs::projectile);
    type.Field("pivot", &ShootingAttackConfigs::pivot);
    type.Field("projectileCount", &ShootingAttackConfigs::projectileCount);
    type.Field("arc", &ShootingAttackConfigs::arc);
    type.Field("directionOffset", &ShootingAttackConfigs::directionOffset);
    type.Field("sharedHitsTable", &ShootingAttackConfigs::sharedHitsTable);
}

// The strings keep the members' mixed capitals, as in "DefaultMover" beside "sprint", so a name
// has to be matched exactly.
VELMORA_TYPE(PlayerConfigs, Asset) {
    type.Field("DefaultMover", &PlayerConfigs::DefaultMover);
    type.Field("sprint", &PlayerConfigs::sprint);
    type.Field("staminaBase", &PlayerConfigs::staminaBase);
    type.Field("staminaIncrease", &PlayerConfigs::staminaIncrease);
    type.Field("staminaHitFill", &PlayerConfigs::staminaHitFill);
    // PlayerController::OnTookDamage recovers this much energy after each nonlethal hit, so at
    // 0.25 four hits ask for 1 in total.
    type.Field("energyTookDamageFill", &PlayerConfigs::energyTookDamageFill);
    type.Field("energyHitFill", &PlayerConfigs::energyHitFill);
    type.Field("energyHitFillPerfect", &PlayerConfigs::energyHitFillPerfect);
    type.Field("energyHitFillStun", &PlayerConfigs::energyHitFillStun);
    type.Field("energyHitFillProjectile", &PlayerConfigs::energyHitFillProjectile);
    type.Field("healthIncrease", &PlayerConfigs::healthIncrease);
    type.Field("manaBase", &PlayerConfigs::manaBase);
    type.Field("manaIncrease", &PlayerConfigs::manaIncrease);
    type.Field("comboResetTime", &PlayerConfigs::comboResetTime);
    type.Field("globalAttackToDashCancel", &PlayerConfigs::globalAttackToDashCancel);
    // RebuildActionsController starts from a copy of this list and appends the unlocked graphs,
    // leaving out those already listed here. The order given here is therefore kept at the front.
    type.Field("startingActions", &PlayerConfigs::startingActions);
    // Handed to the body's charge runner once, in PlayerController::Init.
    type.Field("chargeSettings", &PlayerConfigs::chargeSettings);
    type.Field("HitKnockbackTime", &PlayerConfigs::HitKnockbackTime);
    type.Field("HitStunTime", &PlayerConfigs::HitStunTime);
    type.Field("HitKnockbackDistance", &PlayerConfigs::HitKnockbackDistance);
    type.Field("defaultKnockback", &PlayerConfigs::defaultKnockback);
    type.Field("HitInvulnerableTime", &PlayerConfigs::HitInvulnerableTime);
    type.Field("shoveDelay", &PlayerConfigs::shoveDelay);
    type.Field("aimAssistMaxAngle", &PlayerConfigs::aimAssistMaxAngle);
    type.Field("aimAssistMaxDistance", &PlayerConfigs::aimAssistMaxDistance);
    type.Field("MinShoveInterval", &PlayerConfigs::MinShoveInterval);
    type.Field("shoveSpeed", &PlayerConfigs::shoveSpeed);
    type.Field("itemUseTime", &PlayerConfigs::itemUseTime);
    // The controller writes hasControlVariable and hasEncounterVariable, and reads
    // isInCombatVariable and perfectDisarmEnabledVariable. Those four may be left null: the write
    // is then skipped and the read gives false.
    type.Field("hasControlVariable", &PlayerConfigs::hasControlVariable);
    type.Field("isFreeVariable", &PlayerConfigs::isFreeVariable);
    type.Field("hasEncounterVariable", &PlayerConfigs::hasEncounterVariable);
    type.Field("perfectDisarmEnabledVariable", &PlayerConfigs::perfectDisarmEnabledVariable);
    type.Field("projectileMaxStaminaRecoverVariable", &PlayerConfigs::projectileMaxStaminaRecoverVariable);
    type.Field("stillDisarmEnabledVariable", &PlayerConfigs::stillDisarmEnabledVariable);
    type.Field("isInCombatVariable", &PlayerConfigs::isInCombatVariable);
    type.Field("lastHitVariable", &PlayerConfigs::lastHitVariable);
}
} // namespace Velmora

/*
 * Holds the string keys for two kinds of lookup: the stats in the player's stats holder and the
 * ids fired on the trigger bus. Code refers to the constants, but the strings are the real keys,
 * and some differ from the constant's name. PlayerStatsRefresher::Init creates a stat for every id
 * in the first group, so those can be read only after it has run.
 */
#pragma once

namespace Velmora::Game {

/// The ids of the player's stats.
namespace PlayerStatIds {
// Its base value comes from the configs' itemUseTime instead of a fixed number.
inline constexpr const char* ItemUseTime = "ItemUseTime";
// The key contains "Tea" and the constant does not, so a lookup by the constant's name would miss
// this stat.
inline constexpr const char* HealingTimeMultiplier = "HealingTeaTimeMultiplier";
inline constexpr const char* EnergyHitFillModifier = "EnergyHitFillModifier";
inline constexpr const char* SmallGourdTimeMultiplier = "SmallGourdTimeMultiplier";
inline constexpr const char* RecoveryModifier = "RecoveryModifier";
inline constexpr const char* KiAttackDamageModifier = "KiAttackDamageModifier";
inline constexpr const char* KiAttackFinisherDamageModifier = "KiAttackFinisherDamageModifier";
inline constexpr const char* BasicAttackImpactModifier = "BasicAttackImpactModifier";
inline constexpr const char* BasicAttackDamageMultiplier = "BasicAttackDamageMultiplier";
inline constexpr const char* DashCostModifier = "DashCostModifier";
inline constexpr const char* DashSpeedModifier = "DashSpeedModifier";
inline constexpr const char* DashDistanceModifier = "DashDistanceModifier";
inline constexpr const char* SprintCostModifier = "SprintCostModifier";
// Created with base 0, while the other multipliers here start at 1, so its untouched value is not
// a neutral factor. The key also lacks the word Multiplier.
inline constexpr const char* KiAttackStaminaCostMultiplier = "KiAttackStaminaCost";
inline constexpr const char* TeaBuffDurationModifier = "TeaBuffDurationModifier";
inline constexpr const char* WaterDebuffsModifier = "WaterDebuffsModifier";
// The refresher multiplies the stamina fill rates by this value and divides the stun time by it.
inline constexpr const char* StaminaSpeed = "StaminaSpeed";
inline constexpr const char* WaterWindScale = "WaterWindScale";
// The three maxima are created at 0 and get their real size from a modifier the refresher adds.
inline constexpr const char* StaminaMax = "StaminaMax";
inline constexpr const char* HealthMax = "HealthMax";
inline constexpr const char* EnergyMax = "EnergyMax";
// These three hold the number of increases, not points: 6 increases are stored as 6, while
// StaminaMax receives staminaBase plus 6 times staminaIncrease.
inline constexpr const char* StaminaUpgrades = "StaminaUpgrades";
inline constexpr const char* HealthUpgrades = "HealthUpgrades";
inline constexpr const char* EnergyUpgrades = "EnergyUpgrades";
} // namespace PlayerStatIds

/// The ids fired on the player's id-trigger bus, where effects, sounds and content listen.
namespace PlayerTriggerIds {
inline constexpr const char* SprintMax = "sprint-max";
inline constexpr const char* KiFinisherStart = "ki-finisher-start";
inline constexpr const char* KiAttackEnd = "ki-attack-end";
inline constexpr const char* KiCritical = "ki-critical";
inline constexpr const char* DashMovingStart = "dash-moving-start";
inline constexpr const char* DashStationaryStart = "dash-stationary-start";
inline constexpr const char* CounterAny = "counter-any";
inline constexpr const char* CounterPerfect = "counter-perfect";
inline constexpr const char* CounterRegular = "counter-regular";
inline constexpr const char* CounterPartial = "counter-partial";
inline constexpr const char* CounterProjectile = "counter-projectile";
inline constexpr const char* CounterEnd = "counter-end";
// The keys of these three say only "special-punch", without "technique".
inline constexpr const char* SpecialTechniquePunchStart = "special-punch-start";
inline constexpr const char* SpecialTechniquePunchKeyframe = "special-punch-keyframe";
inline constexpr const char* SpecialTechniquePunchHit = "special-punch-hit";
inline constexpr const char* CheckpointHeal = "checkpoint-heal";
inline constexpr const char* TookHitDamage = "took-hit-damage";
inline constexpr const char* TookHitSharp = "took-hit-sharp";
inline constexpr const char* TookHitFake = "took-hit-fake";
inline constexpr const char* TookHitBlunt = "took-hit-blunt";
inline constexpr const char* TookHitFire = "took-hit-fire";
// This key does not share the "took-hit-" prefix of the hits above, so matching by that prefix
// leaves it out.
inline constexpr const char* TookShoveHit = "shove-contact";
inline constexpr const char* Dead = "dead";
inline constexpr const char* DamageNonlethal = "damage-nonlethal";
inline constexpr const char* StaminaEmpty = "stamina-empty";
inline constexpr const char* EnterDoor = "portal-door";
inline constexpr const char* ActionPathFinished = "action-path-finished";
inline constexpr const char* EnergySpendFail = "energy-spend-fail";
inline constexpr const char* StaminaSpendFail = "stamina-spend-fail";
inline constexpr const char* ItemUsed = "item-used";
inline constexpr const char* EncounterStart = "encounter-start";
} // namespace PlayerTriggerIds

} // namespace Velmora::Game

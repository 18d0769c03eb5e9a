#pragma once

#include <string_view>

namespace Velmora::Game {

/// The keys of the behaviour-tree blackboard that every enemy keeps for all the attacks it runs. The parts of an
/// attack and the enemy's states talk to each other through these; values outlive a single attack unless reset.
namespace AttackKeys {

/// bool: one of the attack's volumes, or a tracked player hit, connected during the current action.
inline constexpr std::string_view AttackHasHit = "attack-has-hit";
/// bool: a counter on a protected enemy interrupted the current action.
inline constexpr std::string_view AttackInterrupt = "attack-interrupt";
/// bool: the enemy was countered; running steps freeze.
inline constexpr std::string_view CounterHit = "counter-hit";
/// bool: a counter only interrupts the action, at no cost of stance health.
inline constexpr std::string_view HasCounterProtection = "has-counter-protection";
/// Vec2: the direction of the counter that interrupted the enemy.
inline constexpr std::string_view CounterDirection = "counter-dir";
/// Vec2: the locked attack direction, normalised.
inline constexpr std::string_view AttackDirection = "attack-dir";
/// float: the locked distance to the target.
inline constexpr std::string_view AttackDistance = "attack-dist";
/// Vec3: the locked target position.
inline constexpr std::string_view AttackPosition = "attack-pos";
/// bool: a swing is under way, so the attack may no longer turn into a shove.
inline constexpr std::string_view IsRunningAttack = "is-running-attack";
/// bool: the prep step has locked its aim.
inline constexpr std::string_view HasAimed = "has-aimed";
/// Ref to the chain ball thrown last.
inline constexpr std::string_view BallInstance = "ball-instance";
/// Ref to the telegraph object shown last.
inline constexpr std::string_view ProjectilePrepInstance = "projectile-prep-instance";

} // namespace AttackKeys
} // namespace Velmora::Game

#pragma once

namespace Velmora::Game {

/// The ids fired on an enemy's id-trigger bus, where effects, sounds and content listen.
namespace EnemyTriggerIds {
inline constexpr const char* DashBackward = "dash-back";
inline constexpr const char* DashForward = "dash-fwd";
inline constexpr const char* KiRegular = "ki-regular";
inline constexpr const char* KiStrong = "ki-strong";
inline constexpr const char* KiCritical = "ki-critical";
inline constexpr const char* StunStart = "stun-on";
inline constexpr const char* StunRecoverClose = "stun-recover-close";
inline constexpr const char* StunRecoverStart = "stun-recover-start";
inline constexpr const char* StunRecoverEnd = "stun-recover";
inline constexpr const char* Defeated = "defeated";
inline constexpr const char* DefeatedRogue = "defeated-rogue";
inline constexpr const char* FleeRogue = "flee-rogue";
inline constexpr const char* CombatIdle = "combat-idle";
inline constexpr const char* StaggerRecover = "stagger-recover";
inline constexpr const char* StaggerBuffUp = "stagger-buff-up";
inline constexpr const char* StaggerBuffDown = "stagger-buff-down";
} // namespace EnemyTriggerIds

/// The ids of an enemy's stats.
namespace EnemyStatIds {
inline constexpr const char* StaggerArmor = "StaggerArmor";
} // namespace EnemyStatIds

} // namespace Velmora::Game

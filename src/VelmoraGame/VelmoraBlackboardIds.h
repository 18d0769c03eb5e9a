/*
 * Gives each shared id one compile-time constant. Content matches the quoted text, not the
 * constant's name, so a constant can be renamed freely, but a changed text must change in content
 * too.
 */
#pragma once

#include <string_view>

/// Blackboard ids that code and content share.
namespace Velmora::Game::VelmoraBlackboardIds {

inline constexpr std::string_view PlayerStatus = "PlayerStatus";
inline constexpr std::string_view EnemyRegenMultiplier = "EnemyRegenMultiplier";
inline constexpr std::string_view EnemyRegenOnHitMultiplier = "EnemyRegenOnHitMultiplier";
inline constexpr std::string_view PlayerBaseHealth = "PlayerBaseHealth";
inline constexpr std::string_view BaseHealModifier = "BaseHealModifier";
inline constexpr std::string_view StaminaCostsModifier = "StaminaCostsModifier";

} // namespace Velmora::Game::VelmoraBlackboardIds

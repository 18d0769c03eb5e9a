/*
 * Adds and removes a multiplier of 0 on an enemy's stagger armour, with the state's address as its
 * key, so Remove must be given the same pointer as Add.
 */
#include "VelmoraGame/EnemyLogic/States/StaggerArmorHold.h"

#include "Common/StatVariables/StatsHolder.h"
#include "VelmoraGame/EnemyLogic/EnemyBody.h"
#include "VelmoraGame/EnemyLogic/EnemyIds.h"

#include <limits>

namespace Velmora::Game::StaggerArmorHold {

void Add(EnemyBody& body, const void* state) {
    constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();
    body.statsHolder->AddModifier(EnemyStatIds::StaggerArmor, state, Common::StatModifier::Multiplicative(0, Highest));
}

void Remove(EnemyBody& body, const void* state) {
    body.statsHolder->RemoveModifier(EnemyStatIds::StaggerArmor, state);
}

} // namespace Velmora::Game::StaggerArmorHold

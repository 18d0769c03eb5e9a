#pragma once

namespace Velmora::Game {

class EnemyBody;

/// The stagger and stun states hold the enemy's stagger armour at 0 while they last: a multiplication by 0 at the
/// highest priority, keyed by the state.
namespace StaggerArmorHold {
void Add(EnemyBody& body, const void* state);
void Remove(EnemyBody& body, const void* state);
} // namespace StaggerArmorHold

} // namespace Velmora::Game

/*
 * Registers the attack property base and the shove-disable marker as node types; the marker adds
 * no field of its own, as it works by its type alone.
 */
#include "VelmoraGame/EnemyLogic/Attacks/Nodes/Hits/AttackProperties/AttackPropertyNodeBase.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using namespace Game;

VELMORA_TYPE(AttackPropertyNodeBase, GraphNode) {
    type.Field("owner", &AttackPropertyNodeBase::owner);
}

VELMORA_TYPE(ShoveDisablePropertyNode, AttackPropertyNodeBase) {}

} // namespace Velmora

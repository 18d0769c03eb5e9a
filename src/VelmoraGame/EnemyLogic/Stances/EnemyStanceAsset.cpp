#include "VelmoraGame/EnemyLogic/Stances/EnemyStanceAsset.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using Game::EnemyStanceAsset;

VELMORA_TYPE(EnemyStanceAsset, NodeGraph) {
    type.Field("priorityRank", &EnemyStanceAsset::priorityRank);
}
} // namespace Velmora

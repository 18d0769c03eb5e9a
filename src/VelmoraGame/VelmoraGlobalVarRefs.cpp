#include "VelmoraGame/VelmoraGlobalVarRefs.h"

#include "Engine/Content/Type.h"

namespace Velmora {

using Basics::MonoSingletonBase;
using Game::VelmoraGlobalVarRefs;
using Game::VelmoraGlobalVarsRefsAsset;

VELMORA_TYPE(VelmoraGlobalVarsRefsAsset, Asset) {
    type.Field("refs", &VelmoraGlobalVarsRefsAsset::refs);
    type.Field("lockedGateMessage", &VelmoraGlobalVarsRefsAsset::lockedGateMessage);
}

VELMORA_TYPE(VelmoraGlobalVarRefs, MonoSingletonBase) {}

} // namespace Velmora

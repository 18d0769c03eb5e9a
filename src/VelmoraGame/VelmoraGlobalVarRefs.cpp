/*
 * Describes the asset with the global variables, the gate message and the preset to the type
 * system; the strings given here are the names content uses for the fields.
 */
#include "VelmoraGame/VelmoraGlobalVarRefs.h"

#include "Engine/Content/Type.h"
#include "VelmoraGame/PlayerLogic/PlayerOverridePreset.h"

namespace Velmora {

using Basics::MonoSingletonBase;
using Game::VelmoraGlobalVarRefs;
using Game::VelmoraGlobalVarsRefsAsset;

VELMORA_TYPE(VelmoraGlobalVarsRefsAsset, Asset) {
    type.Field("refs", &VelmoraGlobalVarsRefsAsset::refs);
    type.Field("lockedGateMessage", &VelmoraGlobalVarsRefsAsset::lockedGateMessage);
    type.Field("BannaiPreset", &VelmoraGlobalVarsRefsAsset::BannaiPreset);
}

VELMORA_TYPE(VelmoraGlobalVarRefs, MonoSingletonBase) {}

} // namespace Velmora

/*
 * Describes the effect table asset and its singleton to the type system, so that content can fill
 * `refs`.
 */
#include "VelmoraGame/VelmoraGlobalFxRefs.h"

#include "Engine/Content/Type.h"

namespace Velmora {

using Basics::MonoSingletonBase;
using Game::VelmoraGlobalFxRefs;
using Game::VelmoraGlobalFxRefsAsset;

VELMORA_TYPE(VelmoraGlobalFxRefsAsset, Asset) {
    type.Field("refs", &VelmoraGlobalFxRefsAsset::refs);
}

VELMORA_TYPE(VelmoraGlobalFxRefs, MonoSingletonBase) {}

} // namespace Velmora

/*
 * Builds the session's stats and gives static access to one of them. OnAwake fills a stats holder
 * from the config and only then records the instance in `cacheOwner`, which StaminaCostModCache
 * reads.
 */
#include "VelmoraGame/VelmoraGlobalGameParameters.h"

#include "Engine/Content/Type.h"
#include "Engine/Core/Engine.h"
#include "VelmoraGame/VelmoraBlackboardIds.h"

namespace Velmora::Game {
namespace {

EngineLocal<Ref<VelmoraGlobalGameParameters>> cacheOwner;

} // namespace

Common::IStat* VelmoraGlobalGameParameters::StaminaCostModCache() {
    const Ref<VelmoraGlobalGameParameters>& owner = *cacheOwner;
    // The method is static and can run before an instance has woken, so callers must expect null.
    if (!owner || !owner->statsHolder_)
        return nullptr;
    // Despite the method's name no stat is kept; each call looks it up by id.
    return &owner->statsHolder_->GetStat(std::string(VelmoraBlackboardIds::StaminaCostsModifier));
}

void VelmoraGlobalGameParameters::OnAwake() {
    statsHolder_ = GetObject().AddComponent<Common::StatsHolder>();
    for (const auto& entry : config->startingVars)
        statsHolder_->CreateStat(entry.key, entry.value);
    *cacheOwner = Ref<VelmoraGlobalGameParameters>(this);
}

} // namespace Velmora::Game

namespace Velmora {

using Basics::MonoSingletonBase;
using Game::VelmoraGlobalGameParameterConfigs;
using Game::VelmoraGlobalGameParameters;

VELMORA_TYPE(VelmoraGlobalGameParameterConfigs, Asset) {
    type.Field("startingVars", &VelmoraGlobalGameParameterConfigs::startingVars);
}

VELMORA_TYPE(VelmoraGlobalGameParameters, MonoSingletonBase) {}

} // namespace Velmora

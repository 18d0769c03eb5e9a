/*
 * Carries out three hit effects, each on one component of the object hit: a buff holder, the
 * player's body or a stats holder. HitEffectFor finds that component first, so these bodies run
 * only when it exists.
 */
#include "VelmoraGame/Combat/HitEffects/HitEffects.h"

#include "Common/Buffs/BuffAsset.h"
#include "Common/Buffs/BuffHolder.h"
#include "Common/StatVariables/StatsHolder.h"
#include "Engine/Content/Type.h"
#include "VelmoraGame/Combat/Stamina.h"
#include "VelmoraGame/PlayerLogic/PlayerBody.h"

namespace Velmora::Game {

void DebuffHitEfect::OnHit(Common::BuffHolder& holder) {
    if (debuff)
        holder.AddBuff(*debuff);
}

void PlayerStaminaDamageEffect::OnHit(PlayerBody& body) {
    // Without stamina nothing is drained, yet the base class still returns true, which is enough
    // for HitEffectAOE to count itself as spent.
    if (body.stamina)
        body.stamina->Deplete(amount);
}

void StatModHitEffect::OnHit(Common::StatsHolder& stats) {
    stats.AddModifier(id, this, modifier, duration);
}

} // namespace Velmora::Game

namespace Velmora {
using Game::DebuffHitEfect;
using Game::HitEffect;
using Game::PlayerStaminaDamageEffect;
using Game::StatModHitEffect;

VELMORA_TYPE(HitEffect, Asset) {}

VELMORA_TYPE(DebuffHitEfect, HitEffect) {
    type.Field("debuff", &DebuffHitEfect::debuff);
}

VELMORA_TYPE(PlayerStaminaDamageEffect, HitEffect) {
    type.Field("amount", &PlayerStaminaDamageEffect::amount);
}

VELMORA_TYPE(StatModHitEffect, HitEffect) {
    type.Field("id", &StatModHitEffect::id);
    type.Field("duration", &StatModHitEffect::duration);
    type.Field("modifier", &StatModHitEffect::modifier);
}
} // namespace Velmora

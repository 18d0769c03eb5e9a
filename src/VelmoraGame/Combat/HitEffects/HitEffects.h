#pragma once

#include "Common/StatVariables/StatModifier.h"
#include "VelmoraGame/Combat/HitEffects/HitEffect.h"

#include <string>

namespace Velmora::Common {
class BuffAsset;
class BuffHolder;
class StatsHolder;
} // namespace Velmora::Common

namespace Velmora::Game {

class PlayerBody;

/// Adds a buff; one already active restarts and counts one more instance.
class DebuffHitEfect : public HitEffectFor<Common::BuffHolder> {
public:
    Common::BuffAsset* debuff = nullptr;

protected:
    void OnHit(Common::BuffHolder& holder) override;

private:
    VELMORA_DESCRIBED;
};

/// Drains the player's stamina, which may stun it.
class PlayerStaminaDamageEffect : public HitEffectFor<PlayerBody> {
public:
    float amount = 50;

protected:
    void OnHit(PlayerBody& body) override;

private:
    VELMORA_DESCRIBED;
};

/// Changes a stat for a while, keyed by this asset: a second hit within the duration replaces the first change.
class StatModHitEffect : public HitEffectFor<Common::StatsHolder> {
public:
    std::string id;
    float duration = 3;
    Common::StatModifier modifier;

protected:
    void OnHit(Common::StatsHolder& stats) override;

private:
    VELMORA_DESCRIBED;
};

} // namespace Velmora::Game

/*
 * Registers the three knockback values under their member names, so that a preset's content can
 * replace the header's defaults.
 */
#include "VelmoraGame/Combat/KnockbackPreset.h"

#include "Engine/Content/Type.h"

namespace Velmora {
using Game::KnockbackPreset;

VELMORA_TYPE(KnockbackPreset, Asset) {
    type.Field("HitKnockbackTime", &KnockbackPreset::HitKnockbackTime);
    type.Field("HitStunTime", &KnockbackPreset::HitStunTime);
    type.Field("HitKnockbackDistance", &KnockbackPreset::HitKnockbackDistance);
}
} // namespace Velmora

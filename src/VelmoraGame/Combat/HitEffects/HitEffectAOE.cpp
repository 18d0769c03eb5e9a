/*
 * Runs a list of hit effects on an object that enters the trigger. The spent state and the layer
 * are tested before any effect runs.
 */
#include "VelmoraGame/Combat/HitEffects/HitEffectAOE.h"

#include "Engine/Content/Type.h"
#include "Engine/Physics/Collider2D.h"
#include "VelmoraGame/Combat/HitEffects/HitEffect.h"

namespace Velmora::Game {

void HitEffectAOE::OnTriggerEnter2D(Collider2D& other) {
    if (hasHit && !allowRepeats)
        return;
    SceneObject& target = other.GetObject();
    if (!layerMask.Contains(target.GetLayer()))
        return;
    // A success does not end the loop: if only the first of three effects applies, the other two
    // still run.
    for (HitEffect* effect : effects)
        if (effect && effect->OnHit(target))
            hasHit = true;
}

} // namespace Velmora::Game

namespace Velmora {
using Game::HitEffectAOE;

VELMORA_TYPE(HitEffectAOE, MonoBehaviour) {
    type.Field("layerMask", &HitEffectAOE::layerMask);
    type.Field("effects", &HitEffectAOE::effects);
    type.Field("allowRepeats", &HitEffectAOE::allowRepeats);
    type.Field("hasHit", &HitEffectAOE::hasHit);
}
} // namespace Velmora
